// A text typed on the canvas goes into the object it was typed into, whatever the user
// does next while the editor is open: every command that adds, removes or reorders
// objects (ribbon buttons, menus and galleries, a ribbon button dropped on the canvas,
// the canvas menus, a dropped file, the plus-object library) first stores the typed
// text, and one Ctrl+Z afterwards steps back without moving any text to another object.
#include "FrameTestSupport.h"

#include "app/CommandIds.h"
#include "app/RibbonBar.h"
#include "app/RibbonButton.h"
#include "app/RibbonCategory.h"
#include "app/RibbonGallery.h"
#include "document/InsertTools.h"
#include "platform/Sjis.h"
#include "plus/PlusDlg.h"
#include "plus/PlusTemplates.h"
#include "view/CorvinView.h"
#include "view/MyEdit.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <vector>

namespace {

// Three nodes, made as the ribbon makes them, with the texts "A", "B" and "C" (ids 1, 2
// and 3, in this order); the text is typed into "B".
constexpr int kTyped = 2;
const POINT kCentres[3] = {{150, 150}, {350, 150}, {550, 150}};

class TextEditBeforeCommandsTest : public FrameTest {
public:
    void SetUp() override
    {
        FrameTest::SetUp();
        ASSERT_TRUE(Start());
        theApp.m_pMainWnd->resize(1400, 900);
        ASSERT_NO_FATAL_FAILURE(ShowActive());
        m_view = theApp.m_pView;
        m_ribbon = theApp.m_pMainWnd->GetRibbon();
        ASSERT_NE(m_view, nullptr);
        ASSERT_NE(m_ribbon, nullptr);
        ASSERT_NO_FATAL_FAILURE(PutThreeNodes());
    }

    // A new document with the three nodes and a plus object in its library.
    void NewDocument()
    {
        Doc()->SetModifiedFlag(false);
        theApp.m_pMainWnd->OnCommand(ID_FILE_NEW);
        ASSERT_EQ(theApp.ObjectCount(), 0);
        ASSERT_NO_FATAL_FAILURE(PutThreeNodes());
    }
    void PutThreeNodes()
    {
        if (theApp.m_docHeader.nPlusObjectCount == 0) {
            ASSERT_GT(ImportBuiltInAll(nullptr, 4), 0);
        }
        for (int i = 0; i < 3; ++i) {
            m_ribbon->FinishInsertDrag(nullptr, TOOL_RECT, Global(kCentres[i]));
            ASSERT_EQ(theApp.ObjectCount(), i + 1);
            ObjectRecord& o = theApp.m_pObjects[i];
            Sjis::CopyToField(o.szText, sizeof o.szText, QByteArray(1, static_cast<char>('A' + i)));
            theApp.m_pObjectWork[i].nTextLines = 0;
        }
        m_view->ClearSelection();
        m_view->RedrawNow();
    }

    QPoint Client(POINT canvas) const
    {
        const float zoom = theApp.m_docHeader.fZoom;
        const POINT s = m_view->GetScrollPosition();
        return QPoint(static_cast<int>(static_cast<float>(canvas.x) * zoom) - s.x,
                      static_cast<int>(static_cast<float>(canvas.y) * zoom) - s.y);
    }
    QPoint Global(POINT canvas) const { return m_view->viewport()->mapToGlobal(Client(canvas)); }

    // A double click on the object with the id, as the desktop delivers it, then the text
    // typed over its own.
    void TypeInto(int nId, const QString& text)
    {
        const QPoint at = Client(kCentres[nId - 1]);
        QWidget* vp = m_view->viewport();
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(vp, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_NE(m_view->m_pEdit, nullptr);
        ASSERT_EQ(theApp.m_pObjects[m_view->m_nEditObject].nId, nId);
        m_view->m_pEdit->selectAll();
        // As an input method hands over what was typed: keys have no Hangul.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(m_view->m_pEdit, &commit);
    }

    // The ribbon's button of the command, clicked in its category, its state as the
    // ribbon's update pass leaves it.
    void ClickButton(int nID, const std::function<void()>& fnBeforeClick = {})
    {
        CRibbonButton* button = m_ribbon->FindButton(nID);
        ASSERT_NE(button, nullptr) << nID;
        ShowCategoryOf(button);
        ASSERT_TRUE(button->isEnabled()) << nID;
        if (fnBeforeClick)
            fnBeforeClick();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // An item of a drop-down button's menu.
    void ChooseMenuItem(int nID)
    {
        m_ribbon->UpdateCommandUI();
        QAction* action = m_ribbon->FindAction(nID);
        ASSERT_NE(action, nullptr) << nID;
        ASSERT_TRUE(action->isEnabled()) << nID;
        action->trigger();
    }
    // The gallery's first item clicked: in its strip, or in the palette its button opens.
    void ClickGalleryItem(CRibbonGallery* gallery)
    {
        ASSERT_NE(gallery, nullptr);
        ShowCategoryOf(gallery);
        const auto clickFirstItem = [](QWidget* holder) {
            for (CRibbonButton* item : holder->findChildren<CRibbonButton*>()) {
                if (item->isVisible() && item->GetItemIndex() == 0) {
                    QTest::mouseClick(item, Qt::LeftButton);
                    return true;
                }
            }
            return false;
        };
        if (clickFirstItem(gallery))
            return;
        for (CRibbonButton* button : gallery->findChildren<CRibbonButton*>(Qt::FindDirectChildrenOnly))
            if (button->isVisible())
                QTest::mouseClick(button, Qt::LeftButton);
        QWidget* palette = QApplication::activePopupWidget();
        ASSERT_NE(palette, nullptr) << "no palette";
        EXPECT_TRUE(clickFirstItem(palette)) << "no item 0 shown";
    }
    void ShowCategoryOf(QWidget* element)
    {
        for (QObject* o = element; o; o = o->parent()) {
            if (auto* category = qobject_cast<CRibbonCategory*>(o)) {
                m_ribbon->SetActiveCategory(category);
                break;
            }
        }
        m_ribbon->UpdateCommandUI();
        QCoreApplication::processEvents();
    }
    // A right click on the object with the id, and the command chosen in its menu.
    void ChooseInCanvasMenu(int nId, int nID)
    {
        QTest::mouseClick(m_view->viewport(), Qt::RightButton, Qt::NoModifier, Client(kCentres[nId - 1]));
        ASSERT_NE(m_view->m_pContextMenu, nullptr);
        QMenu* menu = m_view->m_pContextMenu;
        QAction* chosen = nullptr;
        for (QAction* action : menu->findChildren<QAction*>())
            if (!action->menu() && action->data().toInt() == nID)
                chosen = action;
        menu->close();
        ASSERT_NE(chosen, nullptr) << "no item " << nID;
        chosen->trigger();
    }
    void DropFile(const QString& path, POINT canvas)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint client = Client(canvas);
        QDragEnterEvent enter(client, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view->viewport(), &enter);
        QDragMoveEvent move(client, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view->viewport(), &move);
        QDropEvent drop(QPointF(client), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view->viewport(), &drop);
    }
    // The plus-object library opened by its ribbon button; its first object double-clicked.
    void InsertFromPlusLibrary()
    {
        bool used = false;
        ClickButton(ID_PLUS_BTN, [&] {
            QTimer::singleShot(0, [&] {
                if (auto* dlg = qobject_cast<CPlusDlg*>(QApplication::activeModalWidget())) {
                    used = true;
                    const RECT rc = dlg->GetCellRect(0);
                    QTest::mouseDClick(dlg, Qt::LeftButton, {}, QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
                    if (dlg->isVisible())
                        dlg->reject();
                }
            });
        });
        EXPECT_TRUE(used);
    }

    static QString TextOfId(int nId)
    {
        for (int i = 0; i < theApp.ObjectCount(); ++i)
            if (theApp.m_pObjects[i].nId == nId)
                return Sjis::ToUnicode(theApp.m_pObjects[i].szText);
        return QStringLiteral("(no object %1)").arg(nId);
    }
    static std::vector<int> Ids()
    {
        std::vector<int> ids;
        for (int i = 0; i < theApp.ObjectCount(); ++i)
            ids.push_back(theApp.m_pObjects[i].nId);
        return ids;
    }
    // Objects beyond the three that hold the typed text.
    static int OthersWithText(const QString& text)
    {
        int n = 0;
        for (int i = 0; i < theApp.ObjectCount(); ++i)
            if (theApp.m_pObjects[i].nId > 3 && Sjis::ToUnicode(theApp.m_pObjects[i].szText) == text)
                ++n;
        return n;
    }

    CCorvinView* m_view = nullptr;
    CMyRibbonBar* m_ribbon = nullptr;
};

TEST_F(TextEditBeforeCommandsTest, TypedTextStaysWithItsObjectWhateverCommandComesNext)
{
    struct Case {
        const char* name;
        std::function<void(TextEditBeforeCommandsTest&)> run;
        int added;               // objects the command adds
        std::vector<int> ids;    // the objects' ids in order afterwards (empty: 1, 2, 3 and the added)
        bool ownStep;            // the command takes an undo step of its own
    };
    const QString picture = TempPath(QStringLiteral("dropped.png"));
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(qRgb(0, 128, 255));
        ASSERT_TRUE(image.save(picture, "PNG"));
    }
    const std::vector<Case> cases = {
        {"最前面に表示 on the ribbon", [](auto& t) { t.ClickButton(ID_MOST_TOP); }, 0, {1, 3, 2}, false},
        {"最背面に表示 on the ribbon", [](auto& t) { t.ClickButton(ID_MOST_BACK); }, 0, {2, 1, 3}, false},
        {"右へ90度 in the ribbon's 回転 menu", [](auto& t) { t.ChooseMenuItem(ID_ROUND_90); }, 0, {}, true},
        {"centring in the ribbon's 整列 menu", [](auto& t) { t.ChooseMenuItem(ID_TO_V_CEN); }, 0, {}, true},
        {"テキストのみ on the ribbon", [](auto& t) { t.ClickButton(ID_TEXT_ONLY); }, 0, {}, true},
        {"a decorated text from the gallery", [](auto& t) { t.ClickGalleryItem(t.m_ribbon->m_pGallery3DText); }, 1, {}, true},
        {"a flare from the gallery", [](auto& t) { t.ClickGalleryItem(t.m_ribbon->m_pGalleryFlare); }, 1, {}, true},
        {"a ribbon button dropped on the canvas",
         [](auto& t) { t.m_ribbon->FinishInsertDrag(nullptr, TOOL_ELLIPSE, t.Global(POINT{350, 350})); }, 1, {}, true},
        {"the plus-object library", [](auto& t) { t.InsertFromPlusLibrary(); }, 1, {}, true},
        {"最前面に表示 in the canvas menu of another object",
         [](auto& t) { t.ChooseInCanvasMenu(1, ID_MOST_TOP); }, 0, {2, 3, 1}, false}, // the menu's number too
        {"a picture file dropped on the canvas",
         [&picture](auto& t) { t.DropFile(picture, POINT{350, 350}); }, 1, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(NewDocument());
        const QString typed = QStringLiteral("typed");
        ASSERT_NO_FATAL_FAILURE(TypeInto(kTyped, typed));
        const int undos = m_view->m_nUndoCount;

        c.run(*this);
        QCoreApplication::processEvents();
        EXPECT_EQ(m_view->m_pEdit, nullptr) << "the edit ended";
        EXPECT_EQ(m_view->m_nEditObject, -1);
        ASSERT_EQ(theApp.ObjectCount(), 3 + c.added);
        if (!c.ids.empty()) {
            EXPECT_EQ(Ids(), c.ids);
        }
        EXPECT_EQ(TextOfId(1), QStringLiteral("A"));
        EXPECT_EQ(TextOfId(kTyped), typed);
        EXPECT_EQ(TextOfId(3), QStringLiteral("C"));
        EXPECT_EQ(OthersWithText(typed), 0);
        EXPECT_EQ(m_view->m_nUndoCount, undos + 1 + (c.ownStep ? 1 : 0));

        // A later press beside nothing stores nothing more.
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, Client(POINT{900, 420}));
        EXPECT_EQ(TextOfId(kTyped), typed);

        // One Ctrl+Z: the command's own step, or the typing with the order it came in.
        ASSERT_NO_FATAL_FAILURE(ShowActive()); // a gallery's palette may have had the focus
        QTest::keyClick(theApp.m_pMainWnd, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(TextOfId(1), QStringLiteral("A"));
        EXPECT_EQ(TextOfId(kTyped), c.ownStep ? typed : QStringLiteral("B"));
        EXPECT_EQ(TextOfId(3), QStringLiteral("C"));
    }
}

TEST_F(TextEditBeforeCommandsTest, GoingBackToTheTextRunsNothing)
{
    // A character the document cannot keep asks first; "いいえ" goes back to the text.
    ASSERT_NO_FATAL_FAILURE(TypeInto(kTyped, QString::fromUtf8("한")));
    m_messages.answerFor[30330] = IDNO;
    const int undos = m_view->m_nUndoCount;
    ClickButton(ID_MOST_TOP);
    ASSERT_NO_FATAL_FAILURE(ClickGalleryItem(m_ribbon->m_pGallery3DText));
    m_ribbon->FinishInsertDrag(nullptr, TOOL_ELLIPSE, Global(POINT{350, 350}));
    EXPECT_EQ(m_messages.Count(), 3);
    ASSERT_NE(m_view->m_pEdit, nullptr) << "the editor stays open";
    EXPECT_EQ(theApp.m_pObjects[m_view->m_nEditObject].nId, kTyped);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(TextOfId(kTyped), QStringLiteral("B"));
    EXPECT_EQ(m_view->m_nUndoCount, undos);

    // "はい" stores it with its "?", then the command runs.
    m_messages.answerFor[30330] = IDYES;
    ClickButton(ID_MOST_TOP);
    EXPECT_EQ(m_view->m_pEdit, nullptr);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(TextOfId(kTyped), QStringLiteral("?"));
}

} // namespace
