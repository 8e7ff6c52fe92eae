// What the main frame hooks up between the canvas view and the application: the view
// becomes theApp.m_pView and shows the application's document (which it marks
// modified); the document's new-document and save hooks reach the view; the view's
// signals refresh the status bar and the zoom pane; inserting reads the application's
// insert tool and asks for image files through the frame's dialog. When the view goes,
// so do the hooks.
#pragma once

class CCorvinView;
class CPropertiesWnd;
struct CommandWork;

void ConnectCanvasView(CCorvinView* pView);

// The view's page requests fill the property pane (the object shown, the page built) and
// bring the pane back when it was hidden; the pane edits through the view.
void ConnectPropertyPane(CCorvinView* pView, CPropertiesWnd* pPane);

// The frame's commands that the view carries out (FrameCommands.h), for
// CFrameCommands::ConnectWork. Each does nothing once the view has gone.
CommandWork CanvasViewWork(CCorvinView* pView);
