/*
 * Builds lists of named factories, each of which takes a parent widget and returns a dialog
 * constructed for a test but not yet shown. Some factories also run OnInitDialog, others stop
 * after construction, and the file dialogs go through a preparing function instead. The print and
 * plus-object entries keep a reference to the caller's DialogSubjects, so that object must live as
 * long as the list is used. The node entry reads theApp.m_pView when it is called, so the editor
 * has to be running by then.
 */
#include "EditorDialogs.h"

#include "app/AboutDlg.h"
#include "app/CorvinApp.h"
#include "app/HelpDlg.h"
#include "app/KansetDlg.h"
#include "app/RecentDlg.h"
#include "imaging/AssukuDlg.h"
#include "imaging/GazouDlg.h"
#include "imaging/InsatuDlg.h"
#include "platform/FileDialogs.h"
#include "platform/Picture.h"
#include "plus/CharDlg.h"
#include "plus/ObjEditDlg.h"
#include "plus/PlusDlg.h"
#include "plus/SizeChangeDlg.h"
#include "properties/GradeDlg.h"
#include "properties/TextureDlg.h"
#include "view/NodeDlg.h"
#include "view/TextDlg.h"

#include <QFileDialog>
#include <QImage>
#include <QPrinter>
#include <gtest/gtest.h>

DialogSubjects::DialogSubjects()
{
    setup.pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // With PdfFormat Qt produces the PDF itself, so this printer needs no installed device.
    setup.pPrinter->setOutputFormat(QPrinter::PdfFormat);
    setup.dmPaperSize = 9;
    setup.bPdfPrinter = true;
}

namespace {

// A dialog made ready as the editor makes it ready before it is shown.
template <typename Dialog>
std::unique_ptr<QDialog> Initialised(QWidget* pParent)
{
    auto d = std::make_unique<Dialog>(pParent);
    // Called while d still has its concrete type, since QDialog has no OnInitDialog; the return
    // then converts it to the base pointer.
    d->OnInitDialog();
    return d;
}

template <typename Dialog>
std::unique_ptr<QDialog> Made(QWidget* pParent)
{
    return std::make_unique<Dialog>(pParent);
}

// A file dialog of the editor's widgets, titled and prepared as the editor does.
std::unique_ptr<QDialog> FileDialog(QWidget* pParent, const char* title, QFileDialog::AcceptMode mode,
                                    void (*prepare)(QFileDialog&))
{
    auto d = std::make_unique<QFileDialog>(pParent, QString::fromUtf8(title));
    // Makes Qt build the dialog from its own widgets, which a test can measure and inspect. Qt
    // expects options to be set before other properties.
    d->setOption(QFileDialog::DontUseNativeDialog);
    d->setAcceptMode(mode);
    // Runs last, so it finds the accept mode already set.
    prepare(*d);
    return d;
}

} // namespace

std::vector<DialogCase> LargeDialogs(DialogSubjects& subjects)
{
    return {
        {"print", [&subjects](QWidget* p) {
             auto d = std::make_unique<CInsatuDlg>(subjects.setup, p);
             d->OnInitDialog();
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"node", [](QWidget* p) {
             auto d = std::make_unique<CNodeDlg>(theApp.m_pView, p);
             // The index goes in before OnInitDialog, so that initialisation already finds node 0
             // chosen.
             d->m_nIndex = 0;
             d->OnInitDialog();
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"plus objects", Made<CPlusDlg>},
        {"plus-object editor", [&subjects](QWidget* p) {
             auto d = std::make_unique<CObjEditDlg>(p);
             // Loaded before OnInitDialog for the same reason: the object's data must be there
             // when the dialog initialises.
             d->LoadFromPlusObject(subjects.plus);
             d->OnInitDialog();
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"texture", Made<CTextureDlg>},
        {"gradation", Made<CGradeDlg>},
        {"settings", Made<CKansetDlg>},
        {"recent files", Made<CRecentDlg>},
    };
}

std::vector<DialogCase> OtherDialogs()
{
    return {
        {"image processing", [](QWidget* p) {
             auto d = std::make_unique<CGazouDlg>(p);
             d->m_nObject = 0;
             // A failure is recorded but the dialog is still returned; ASSERT_TRUE would not
             // compile in a lambda that returns a value.
             EXPECT_TRUE(d->OnInitDialog());
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"image quality", Initialised<CAssukuDlg>},
        {"character", Made<CCharDlg>},
        {"size change", Initialised<CSizeChangeDlg>},
        {"text", Initialised<CTextDlg>},
        {"help", Initialised<CHelpDlg>},
        {"about", Made<CAboutDlg>},
    };
}

std::vector<DialogCase> FileDialogs()
{
    return {
        {"open", [](QWidget* p) { return FileDialog(p, "開く", QFileDialog::AcceptOpen, PrepareFileDialog); }},
        {"save as", [](QWidget* p) {
             return FileDialog(p, "名前を付けて保存", QFileDialog::AcceptSave, PrepareFileDialog);
         }},
        {"insert image", [](QWidget* p) {
             return FileDialog(p, "", QFileDialog::AcceptOpen, PrepareInsertImageDialog);
         }},
    };
}

std::vector<DialogCase> EveryDialog(DialogSubjects& subjects)
{
    std::vector<DialogCase> dialogs = LargeDialogs(subjects);
    // Elements of an initializer list are const, so each list is copied into more; the cases can
    // then be moved out of that copy.
    for (std::vector<DialogCase> more : {OtherDialogs(), FileDialogs()})
        for (DialogCase& c : more)
            dialogs.push_back(std::move(c));
    return dialogs;
}

// Writes into record 0 without touching nObjectCount or the selection, so the caller must have put
// a node there for it to count as part of the document.
void PutPictureInNodeZero()
{
    QImage photo(200, 100, QImage::Format_RGB32);
    photo.fill(qRgb(200, 100, 0));
    theApp.m_pObjects[0].nShape = SHAPE_IMAGE;
    theApp.m_pObjects[0].pPicture = theApp.m_pictures.Add(Picture::FromImage(photo));
}
