// Applying attributes of the main selection to the other selected nodes (the node
// popup's "他の選択ノードに適用"), as record changes: the caller takes the undo snapshot
// before and redraws after. Over the document tables (Doc()) and the node code.
#pragma once

// What is applied.
enum ApplyMode : int {
    APPLY_ALL_BUT_TEXT = 0, // the whole record but the node's id, place, text rectangle, text and picture
    APPLY_SHAPE = 1,        // the shape type, the shape's parameters reset when it changes
    APPLY_FACE = 2,         // the kind and colour of the inside fill
    APPLY_LINE = 3,         // the frame line's colour, width and style
    APPLY_TEXT = 4,         // direction, colours, font and style of the text
};

// Applies to every selected node other than the main selection. TRUE when a record
// changed; nothing without a main selection.
bool ApplyToSelectedNodes(int nMode);
