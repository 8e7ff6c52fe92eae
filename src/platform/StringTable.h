// The editor's string table: message texts 30001..30334 and the other numbered strings.
#pragma once

// The text of a string-table entry (UTF-8), or nullptr when the entry does not exist.
const char* LoadAppString(int id);

// The application name: the caption of every message box and the work folder's name.
constexpr const char* APP_NAME = "Tessaline";
