#pragma once

// Prepares the heap of a short run that reads and writes files of a few MiB: the heap
// grows in one large step and keeps what is freed, and on Linux that step asks for huge
// pages, so a run takes a few page faults instead of thousands (a fault costs tens of
// microseconds on virtual machines). Does nothing where the C library is not glibc, and
// under sanitizers, which bring their own allocator.
void prepareHeap();
