// Every dialog the editor opens, each made ready as the editor makes it ready before it is
// shown: the tests of how dialogs fit small screens and of their tips go through them all,
// so that a dialog cannot be left out of one of them.
#pragma once

#include "document/Records.h"
#include "platform/PrinterSetup.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(QWidget*)> open;
};

// What the dialogs are opened on: a PDF printer for the print dialog, an empty plus object
// for the plus-object editor. Kept while the dialogs are open.
struct DialogSubjects {
    DialogSubjects();
    PrinterSetup setup;
    PlusObject plus{};
};

// The larger dialogs (their controls are checked on every small screen); the other dialogs
// of the editor (the image dialog on the picture of node 0); the file dialogs as the editor
// prepares them; and all of these together.
std::vector<DialogCase> LargeDialogs(DialogSubjects& subjects);
std::vector<DialogCase> OtherDialogs();
std::vector<DialogCase> FileDialogs();
std::vector<DialogCase> EveryDialog(DialogSubjects& subjects);

// Node 0 (of a running editor's document) holds a picture, for the image dialog.
void PutPictureInNodeZero();
