/*
 * Copies the application's fields out and back through one tuple, so Restore relies on an earlier
 * Save.
 */
#include "AppState.h"

#include "app/MainFrame.h"
#include "document/CanvasHost.h"
#include "app/SingleDocTemplate.h"

void AppState::Save()
{
    m_values = AppFields();
    m_bHadDocTemplate = theApp.m_pDocTemplate != nullptr;
}

void AppState::Restore()
{
    if (!m_bHadDocTemplate && theApp.m_pDocTemplate) {
        theApp.m_pDocTemplate->DestroyFrame();
        theApp.m_pDocTemplate.reset();
    }
    // The tuple holds references, so this assignment writes the live fields.
    AppFields() = m_values;
    theApp.m_nodeSub.m_viewState = NodeViewState{};
    InstallCanvasHost(nullptr);
}
