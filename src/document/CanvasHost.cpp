#include "document/CanvasHost.h"

#include <QString>

namespace {

// The host of a run without a view: every request does nothing, the drag state is its own.
class IdleCanvasHost final : public CCanvasHost, public CanvasEditState {
public:
    CanvasEditState& EditState() override { return *this; }
};

IdleCanvasHost g_idleHost;
CCanvasHost* g_pHost = nullptr;

} // namespace

QString CCanvasHost::TakeUndoSnapshot()
{
    return {};
}

CCanvasHost& Host()
{
    return g_pHost ? *g_pHost : g_idleHost;
}

void InstallCanvasHost(CCanvasHost* pHost)
{
    g_pHost = pHost;
}
