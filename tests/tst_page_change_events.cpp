#include <app/startup.h>
#include <QAccessible>
#include <QApplication>
#include <QTabBar>
#include <tests/screen_reader_listening.h>
#include <tests/window_fixture.h>

namespace {

struct Told {
    QPointer<QObject> object;
    QAccessible::Event type;
};

QList<Told> g_told;

// Stands where a screen reader's bridge stands: after whatever the program puts before it.
void catchEvent(QAccessibleEvent* event) {
    g_told.append({event->object(), event->type()});
}

bool movesCaretOrSelection(QAccessible::Event type) {
    return type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged;
}

// Orca takes a caret or selection event of the focused field for the focus itself, quietly, and
// then ignores the focus event: every such event must come from the object last told focused.
QStringList caretEventsAheadOfTheirFocus() {
    QStringList ahead;
    QObject* toldFocused = nullptr;
    for (const Told& told : std::as_const(g_told)) {
        if (told.type == QAccessible::Focus)
            toldFocused = told.object;
        else if (movesCaretOrSelection(told.type) && told.object && told.object != toldFocused)
            ahead << told.object->objectName();
    }
    return ahead;
}

QObject* lastToldFocused() {
    for (qsizetype i = g_told.size() - 1; i >= 0; --i) {
        if (g_told.at(i).type == QAccessible::Focus)
            return g_told.at(i).object;
    }
    return nullptr;
}

int caretEventsOf(const QObject* object) {
    return static_cast<int>(std::count_if(g_told.cbegin(), g_told.cend(), [&](const Told& told) {
        return told.object == object && told.type == QAccessible::TextCaretMoved;
    }));
}

// What a screen reader finds around the focus: each ancestor's role and name up to the window.
QList<std::pair<QAccessible::Role, QString>> ancestorsOf(QWidget* focused) {
    QList<std::pair<QAccessible::Role, QString>> ancestors;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(focused);
    for (accessible = accessible->parent(); accessible && accessible->role() != QAccessible::Window;
         accessible = accessible->parent())
        ancestors.append({accessible->role(), accessible->text(QAccessible::Name)});
    return ancestors;
}

} // namespace

Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

// A screen reader hears every page change and what "Create!" leads to, in the window as the
// program builds it: each page made when it is first shown.
class TestPageChangeEvents : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { listening::listenBeforeTheProgram(catchEvent); }
    void cleanupTestCase() { listening::stopListening(); }
    void init() {
        m_ui.openActive();
        g_told.clear();
    }
    void cleanup() {
        m_ui.close();
        g_told.clear();
    }

    void switchingPagesTellsTheFocusAndThePage_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("to");
        const int count = int(pages::pageDefinitions().size());
        for (int to = 0; to < count; ++to) {
            const int from = (to + count - 1) % count;
            QTest::addRow("Ctrl+Tab onto %s",
                          qPrintable(pages::pageDefinitions().at(to)->info.tabCaption))
                << from << Qt::KeyboardModifiers(Qt::ControlModifier) << to;
        }
        for (int to : {0, 2, 4, 5}) {
            QTest::addRow("Ctrl+Shift+Tab onto %s",
                          qPrintable(pages::pageDefinitions().at(to)->info.tabCaption))
                << (to + 1) << (Qt::ControlModifier | Qt::ShiftModifier) << to;
        }
    }
    // Reaching a page made as it shows, its fields send caret events while they are filled;
    // only the focus event, after it the caret of the focused field, reach the screen reader.
    void switchingPagesTellsTheFocusAndThePage() {
        QFETCH(int, from);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, to);
        m_ui.tabs()->setCurrentIndex(from);
        focusFirstControl();
        g_told.clear();

        const Qt::Key key = modifiers & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab;
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);

        QCOMPARE(m_ui.tabs()->currentIndex(), to);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(m_ui.tabs()->currentWidget()->isAncestorOf(focused));
        QCOMPARE(lastToldFocused(), focused);
        QCOMPARE(caretEventsAheadOfTheirFocus(), QStringList());
        expectPageAround(focused, m_ui.tabs()->tabText(to));
    }

    // "Create!" fills the Editor before it takes the focus.
    void createTellsTheEditorAndItsPage() {
        auto* create = m_ui.find<QPushButton>("btnFinish");
        create->setFocus(Qt::TabFocusReason);
        g_told.clear();
        QTest::keyClick(create, Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), m_ui.editor());
        QCOMPARE(lastToldFocused(), m_ui.editor());
        QCOMPARE(caretEventsAheadOfTheirFocus(), QStringList());
        expectPageAround(m_ui.editor(), "Editor");
    }

    // Shift+Tab back into a field selects its text, which moves its caret while it takes the
    // focus; a screen reader that heard of the caret first would read the field twice.
    void tabbingIntoAFieldTellsTheFocusBeforeItsCaret_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Shift+Tab") << Qt::Key_Backtab;
        QTest::newRow("Tab") << Qt::Key_Tab;
    }
    void tabbingIntoAFieldTellsTheFocusBeforeItsCaret() {
        QFETCH(Qt::Key, key);
        const bool back = key == Qt::Key_Backtab;
        auto* field = m_ui.find<QLineEdit>("edAdmin");
        auto* neighbour = m_ui.find<QLineEdit>(back ? "edMail" : "edCodhost");
        field->setText("Halvery admin");
        field->setFocus(Qt::OtherFocusReason);
        field->setCursorPosition(0);
        neighbour->setFocus(Qt::OtherFocusReason);
        g_told.clear();

        QTest::keyClick(neighbour, key, back ? Qt::ShiftModifier : Qt::NoModifier);

        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->selectedText(), "Halvery admin");
        QCOMPARE(lastToldFocused(), field);
        QCOMPARE(caretEventsAheadOfTheirFocus(), QStringList());
    }

    // Held back are only the events ahead of the focus: moving the caret in the focused field,
    // and typing in the text of the editable Location list, are heard as before.
    void theFocusedFieldsCaretIsTold() {
        auto* field = m_ui.find<QLineEdit>("edAdmin");
        field->setFocus(Qt::TabFocusReason);
        g_told.clear();
        QTest::keyClicks(field, "abc");
        QTest::keyClick(field, Qt::Key_Left);
        QTest::keyClick(field, Qt::Key_Home);
        QCOMPARE(caretEventsOf(field), 5);

        auto* location = m_ui.find<QComboBox>("edLocation");
        location->setFocus(Qt::TabFocusReason);
        g_told.clear();
        QTest::keyClicks(location, "Nor");
        QVERIFY(caretEventsOf(location->lineEdit()) >= 3);
    }

private:
    // As a keyboard user reaches a page's first control: from the tab row, with Tab.
    void focusFirstControl() {
        QTabBar* tabRow = m_ui.tabs()->tabBar();
        tabRow->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tabRow, Qt::Key_Tab);
        QVERIFY(m_ui.tabs()->currentWidget()->isAncestorOf(QApplication::focusWidget()));
    }

    // Entering, a screen reader says the page's name; nothing around the focus is a "layered
    // pane".
    static void expectPageAround(QWidget* focused, const QString& caption) {
        const auto ancestors = ancestorsOf(focused);
        QCOMPARE(ancestors.count({QAccessible::PageTab, caption}), 1);
        for (const auto& [role, name] : ancestors) {
            QVERIFY2(role != QAccessible::LayeredPane, qPrintable(name));
            QVERIFY2(role != QAccessible::PageTab || name == caption, qPrintable(name));
        }
    }

    WindowFixture m_ui;
};

QTEST_MAIN(TestPageChangeEvents)
#include "tst_page_change_events.moc"
