// The main frame's place on the screen and the property pane's side and width, kept in
// the profile's "Window" section from one session to the next.
#pragma once

class QDockWidget;
class QMainWindow;

// Writes the frame's geometry and the pane's dock side and width.
void SaveWindowPlacement(const QMainWindow& frame, QDockWidget& pane);
// Puts the frame and the pane back as saved; FALSE when nothing was saved (the frame
// keeps its first-start size), or the saved geometry does not fit the screens any more.
bool RestoreWindowPlacement(QMainWindow& frame, QDockWidget& pane);
