#pragma once

// Every test program starts with no settings of its own: QSettings' user files live in a
// temporary folder (isolatedsettings.cpp does that before the first test). A test that
// must not see what an earlier one remembered calls this first: it points them at a new,
// empty folder.
void useFreshSettings();
