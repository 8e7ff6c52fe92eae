// Prompt strings of the ribbon's commands, kept in the string table beside the messages:
// a description, a line break and a title. The title is the button's tooltip title and,
// where the ribbon gives no text, its label; a command whose prompt is "\n" alone has no
// button.
#pragma once

#include <QString>

// The prompt of command nID (UTF-8), or nullptr when it has none.
const char* LoadCommandPrompt(int nID);

// The text after the prompt's line break (empty when there is no prompt).
QString CommandTitle(int nID);
// The text before the prompt's line break.
QString CommandDescription(int nID);
// TRUE only for a command whose prompt is "\n" alone; a missing prompt does not count.
bool IsPromptEmptyLine(int nID);
