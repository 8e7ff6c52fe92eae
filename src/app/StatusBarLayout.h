// The status bar's answer to its panes' new texts and to the end of a message. A pane whose text changes asks the bar
// to lay its panes out again, and the bar repaints itself whole after every such layout,
// though the panes mostly keep their places (their widths are set for their longest
// texts): only the panes whose texts changed need painting then, which they ask for
// themselves.
#pragma once

class QStatusBar;

// The layout of bar taken in as the bar takes it; the bar repaints itself whole only when
// a pane has moved, grown, shrunk, come or gone, or when its own height may change.
void RepaintStatusBarOnlyWhenMoved(QStatusBar* pBar);

// The message of bar cleared, the panes it hid back: together, laid out once. Shown one by
// one, as the bar shows them, each would lay out the bar and the window around it again.
void ClearStatusMessage(QStatusBar* pBar);
