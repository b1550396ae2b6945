#pragma once
// Builds working window 1 to 8 as a child of the main window's client area.
class QWidget;
class WorkingWindow;

WorkingWindow* CreateWorkingWindow(int index, QWidget* clientArea);
