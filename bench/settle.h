#pragma once

class QWidget;

// What the event loop does after a change, before the user sees it: it handles the events
// posted meanwhile (every new widget's polish, the layouts) and the timers already due (an
// item view lays its rows out on one), and paints what changed, once. Returns how many
// paint events widgets of window received, so that a figure can show it ended painted.
int settle(QWidget *window);
