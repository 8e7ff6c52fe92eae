// What the main frame hooks up between the canvas view and the application: the view
// becomes theApp.m_pView and shows the application's document (which it marks
// modified); the document's new-document and save hooks reach the view; the view's
// signals refresh the status bar and the zoom pane. When the view goes, so do the hooks.
#pragma once

class CCorvinView;
struct CommandWork;

void ConnectCanvasView(CCorvinView* pView);

// The frame's commands that the view carries out (FrameCommands.h), for
// CFrameCommands::ConnectWork. Each does nothing once the view has gone.
CommandWork CanvasViewWork(CCorvinView* pView);
