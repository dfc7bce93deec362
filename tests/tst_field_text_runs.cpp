/*
 * Compares the accessible interface that the program puts in place for one-line fields with Qt's
 * own, side by side in one process. One field gets its interface before app::initApplication() and
 * the other is made after it, so the order in initTestCase() decides which kind each has. give()
 * brings both into the same state, and answersOf() turns what a screen reader can ask into lines
 * to compare. The attribute runs, and the word or sentence at a text's end, are tested on the
 * program's field alone.
 */
#include <app/accessibility/line_edit_accessible.h>
#include <app/startup.h>
#include <cstring>
#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QVBoxLayout>
#include <tests/window_fixture.h>

namespace {

// What Orca 43 speaks of a field: the text of the attribute runs from the first character to the
// last, joined. It asks for the run at each offset, steps to the run's end (at least one on), and
// takes the text from the first run's start to the last run's end.
QString readAsOrcaReads(QAccessibleTextInterface* text) {
    const int count = text->characterCount();
    // Negative until a run has been taken, so an empty field gives an empty string. For "100" in
    // one run the loop takes 0 to 3, steps to offset 3 and ends, and text(0, 3) is the whole
    // value.
    int first = -1;
    int last = -1;
    for (int offset = 0; offset < count;) {
        int start = 0;
        int end = 0;
        text->attributes(offset, &start, &end);
        if (first < 0)
            first = std::max(start, offset);
        last = end;
        // Going on by at least one character ends the loop even when a run's end is -1 or doesn't
        // pass the offset.
        offset = std::max(end, offset + 1);
    }
    return first < 0 ? QString() : text->text(first, last);
}

// QAccessible::State is a struct of one-bit flags. Copying its bytes puts them all into one
// number, so a difference in any flag shows, and the assertion stops the build if the two sizes
// part.
quint64 bitsOf(QAccessible::State state) {
    static_assert(sizeof(state) == sizeof(quint64));
    quint64 bits = 0;
    std::memcpy(&bits, &state, sizeof(bits));
    return bits;
}

// Qt 6.4 looks for the end of the word or sentence at a text's end for ever.
bool hangsInQt(QAccessibleTextInterface* text, QAccessible::TextBoundaryType boundary, int offset) {
    // The offset -2 stands for the cursor and -1 for the text's end. With "100" and the cursor
    // after the last digit, -2 becomes 3, equal to the count, and a word is skipped. An empty text
    // is not.
    const int count = text->characterCount();
    const int at = offset == -2 ? text->cursorPosition() : offset;
    const bool wordOrSentence =
        boundary == QAccessible::WordBoundary || boundary == QAccessible::SentenceBoundary;
    return wordOrSentence && count > 0 && (at == count || at == -1);
}

// What a screen reader can ask of a field, as text: each answer on a line of its own.
QStringList answersOf(QAccessibleInterface* field) {
    QStringList answers;
    answers << QString::number(field->role()) << QString::number(bitsOf(field->state()), 16);
    for (QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Value, QAccessible::Description, QAccessible::Help})
        answers << field->text(kind);
    QAccessibleTextInterface* text = field->textInterface();
    const int count = text->characterCount();
    // One pair serves all the calls below. A call that leaves the two alone makes the next line
    // print the values from before, which are the same for both fields as long as their answers
    // are.
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    answers << QStringLiteral("count %1, cursor %2, selections %3 (%4-%5)")
                   .arg(count)
                   .arg(text->cursorPosition())
                   .arg(text->selectionCount())
                   .arg(start)
                   .arg(end);
    answers << text->text(0, count) << text->text(1, 2) << text->text(2, 1);
    for (QAccessible::TextBoundaryType boundary :
         {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
          QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
        for (int offset : {-2, 0, count / 2, count}) {
            // These calls would not return on Qt's field; theWordAtTheEndIsAnswered() puts them to
            // the program's field.
            if (hangsInQt(text, boundary, offset))
                continue;
            // One call to a statement, since each writes start and end and the next statement
            // prints them. Within a single sum the order of the two would not be fixed.
            QString said;
            said += text->textBeforeOffset(offset, boundary, &start, &end);
            said += QStringLiteral(" (%1-%2) ").arg(start).arg(end);
            said += text->textAtOffset(offset, boundary, &start, &end);
            said += QStringLiteral(" (%1-%2) ").arg(start).arg(end);
            said += text->textAfterOffset(offset, boundary, &start, &end);
            said += QStringLiteral(" (%1-%2)").arg(start).arg(end);
            answers << said;
        }
    }
    // For an empty field this asks at 0, 1, -1 and 0, so offsets outside the text are compared
    // too.
    for (int offset : {0, 1, count - 1, count}) {
        const QRect rect = text->characterRect(offset);
        answers << QStringLiteral("rect %1: %2,%3 %4x%5")
                       .arg(offset)
                       .arg(rect.x())
                       .arg(rect.y())
                       .arg(rect.width())
                       .arg(rect.height());
        if (!rect.isEmpty())
            answers << QString::number(text->offsetAtPoint(rect.center()));
    }
    return answers;
}

// A cursor or selectionStart of -1 leaves the matter to setText(), which puts the cursor at the
// end and selects nothing.
struct FieldState {
    QString text = {};
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    bool readOnly = false;
    QString placeholder = {};
    int cursor = -1;
    int selectionStart = -1;
    int selectionLength = 0;
};

// The order matters: setText() moves the cursor and drops the selection, so both are set after it.
// Everything else is set each time, so nothing remains from an earlier test. With 2 and 5,
// "Halvery admin" has "lvery" selected and the cursor after it.
void give(QLineEdit* field, const FieldState& state) {
    field->setEchoMode(state.echo);
    field->setReadOnly(state.readOnly);
    field->setPlaceholderText(state.placeholder);
    field->setText(state.text);
    if (state.cursor >= 0)
        field->setCursorPosition(state.cursor);
    if (state.selectionStart >= 0)
        field->setSelection(state.selectionStart, state.selectionLength);
}

// Qt's own interface, made before the program's start-up puts its own in place.
QLineEdit* g_qtsField = nullptr;

} // namespace

Q_DECLARE_METATYPE(FieldState)
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

// A screen reader hears a one-line field's whole value; in all else the program's fields answer
// as Qt's own.
class TestFieldTextRuns : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        m_side = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_side.get());
        g_qtsField = new QLineEdit(m_side.get());
        layout->addWidget(g_qtsField);
        // The first query creates the interface, and Qt keeps it for the field's life. Asked for
        // after initApplication(), it would be the program's, and the comparison would be of one
        // class with itself.
        QVERIFY(QAccessible::queryAccessibleInterface(g_qtsField)->textInterface());
        app::initApplication(*qApp);
        m_field = new QLineEdit(m_side.get());
        layout->addWidget(m_field);
        // Neither field holds the focus while they are compared.
        auto* elsewhere = new QLineEdit(m_side.get());
        layout->addWidget(elsewhere);
        m_side->resize(300, 120);
        m_side->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_side.get()));
        elsewhere->setFocus();
        // Rectangles are compared later with a shift of place alone, so the two fields need the
        // same size.
        QCOMPARE(g_qtsField->size(), m_field->size());
    }
    void cleanupTestCase() { m_side.reset(); }

    void fieldsReadWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("a hundred") << "100";
        QTest::newRow("two and a half") << "2.5";
        QTest::newRow("one digit") << "7";
        QTest::newRow("a file name") << "kbtest.cfg";
        QTest::newRow("words with spaces") << "map mp_toujane gametype tdm";
        QTest::newRow("trailing space") << "CoD2Host ";
        QTest::newRow("beyond Latin-1") << "Zürich ☺ 東京";
    }
    void fieldsReadWhole() {
        QFETCH(QString, text);
        give(m_field, {text});
        QAccessibleTextInterface* read = textOf(m_field);
        QCOMPARE(readAsOrcaReads(read), text);
        // One run without attributes, whatever character it is asked from.
        for (int offset = 0; offset <= text.size(); ++offset) {
            // No right answer has these values, so a call that writes nothing fails.
            int start = -1;
            int end = -1;
            QCOMPARE(read->attributes(offset, &start, &end), QString());
            QCOMPARE(start, 0);
            QCOMPARE(end, int(text.size()));
        }
    }

    // In "100" the offset 3 still belongs to the run, so 4 is the first one past it. Before the
    // start, -3 is used because -1 and -2 have meanings of their own.
    void offsetsOutsideTheTextHaveNoRun_data() {
        QTest::addColumn<int>("offset");
        QTest::newRow("before the start") << -3;
        QTest::newRow("past the end") << 4;
    }
    void offsetsOutsideTheTextHaveNoRun() {
        QFETCH(int, offset);
        give(m_field, {"100"});
        int start = 0;
        int end = 0;
        QCOMPARE(textOf(m_field)->attributes(offset, &start, &end), QString());
        QCOMPARE(start, -1);
        QCOMPARE(end, -1);
    }

    void answersAsQtsOwnField_data() {
        QTest::addColumn<FieldState>("state");
        QTest::newRow("empty") << FieldState{};
        QTest::newRow("number, cursor at the end") << FieldState{"100"};
        QTest::newRow("cursor inside") << FieldState{"2.5", QLineEdit::Normal, false, {}, 1};
        QTest::newRow("selection")
            << FieldState{"Halvery admin", QLineEdit::Normal, false, {}, -1, 2, 5};
        QTest::newRow("words, cursor at the start")
            << FieldState{"map mp_toujane gametype tdm. Next one", QLineEdit::Normal, false, {}, 0};
        QTest::newRow("read-only") << FieldState{"28960", QLineEdit::Normal, true};
        QTest::newRow("placeholder") << FieldState{{}, QLineEdit::Normal, false, "IP address"};
        QTest::newRow("password") << FieldState{"s3cret", QLineEdit::Password};
        QTest::newRow("password, cursor inside")
            << FieldState{"s3cret", QLineEdit::Password, false, {}, 2};
        QTest::newRow("no echo") << FieldState{"s3cret", QLineEdit::NoEcho};
        QTest::newRow("password echoed while edited")
            << FieldState{"s3cret", QLineEdit::PasswordEchoOnEdit};
    }
    // Only the runs differ: the rest a screen reader asks is answered as Qt answers it.
    void answersAsQtsOwnField() {
        QFETCH(FieldState, state);
        give(g_qtsField, state);
        give(m_field, state);
        QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(g_qtsField);
        QAccessibleInterface* ours = QAccessible::queryAccessibleInterface(m_field);
        // Makes sure that there are two kinds to compare; the second check fails if Qt's field got
        // the program's interface.
        QVERIFY(dynamic_cast<app::LineEditAccessible*>(ours));
        QVERIFY(!dynamic_cast<app::LineEditAccessible*>(qts));
        const QPoint shift = m_field->mapToGlobal(QPoint()) - g_qtsField->mapToGlobal(QPoint());
        QStringList expected = answersOf(qts);
        QStringList answered = answersOf(ours);
        // The two fields stand one above the other.
        for (QStringList* answers : {&expected, &answered}) {
            // Cuts "rect 1: 12,40 8x17" to "rect 1", as the places differ by the shift; the loop
            // below compares the rectangles themselves.
            for (QString& answer : *answers) {
                if (answer.startsWith("rect "))
                    answer = answer.section(u':', 0, 0);
            }
        }
        QCOMPARE(answered, expected);
        for (int offset = 0; offset < state.text.size(); ++offset) {
            const QRect qtsRect = qts->textInterface()->characterRect(offset);
            // Equality of QRect goes by coordinates, so a null rectangle that was shifted would no
            // longer equal the null one expected here.
            QCOMPARE(ours->textInterface()->characterRect(offset),
                     qtsRect.isNull() ? qtsRect : qtsRect.translated(shift));
        }
    }

    // Every offset here comes to the text's end: 3, 9 with the trailing space, 17 for the
    // sentences, -1 by its meaning and -2 through the cursor, which setText() leaves there.
    void theWordAtTheEndIsAnswered_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
        QTest::addColumn<int>("offset");
        QTest::newRow("word at the end") << "100" << QAccessible::WordBoundary << 3;
        QTest::newRow("word at the cursor, at the end") << "2.5" << QAccessible::WordBoundary << -2;
        QTest::newRow("word after a trailing space")
            << "CoD2Host " << QAccessible::WordBoundary << 9;
        QTest::newRow("word at the end, asked as -1") << "100" << QAccessible::WordBoundary << -1;
        QTest::newRow("sentence at the end")
            << "Welcome. Have fun" << QAccessible::SentenceBoundary << 17;
    }
    // Orca asks for the word at the caret when Ctrl+Right reaches a field's end; Qt 6.4 hangs
    // there, the program answers that there is none.
    void theWordAtTheEndIsAnswered() {
        QFETCH(QString, text);
        QFETCH(QAccessible::TextBoundaryType, boundary);
        QFETCH(int, offset);
        give(m_field, {text});
        QCOMPARE(m_field->cursorPosition(), int(text.size()));
        int start = 0;
        int end = 0;
        QCOMPARE(textOf(m_field)->textAtOffset(offset, boundary, &start, &end), QString());
        // "None" is an empty range at the end of the text, not -1.
        QCOMPARE(start, int(text.size()));
        QCOMPARE(end, int(text.size()));
        // Before the end, words are found as Qt finds them.
        QVERIFY(!textOf(m_field)->textAtOffset(0, boundary, &start, &end).isEmpty());
        QCOMPARE(start, 0);
    }

    void editsAsQtsOwnField_data() {
        QTest::addColumn<QString>("edit");
        QTest::newRow("delete") << "delete";
        QTest::newRow("insert") << "insert";
        QTest::newRow("replace") << "replace";
        QTest::newRow("set a value") << "value";
    }
    void editsAsQtsOwnField() {
        QFETCH(QString, edit);
        // From "2.5" the edits should give "25", "2.50", "12.5" and "100"; a range to delete or
        // replace leaves out its end offset.
        for (QLineEdit* field : {g_qtsField, m_field}) {
            give(field, {"2.5"});
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
            QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
            if (edit == "delete")
                editable->deleteText(1, 2);
            else if (edit == "insert")
                editable->insertText(3, "0");
            else if (edit == "replace")
                editable->replaceText(0, 1, "12");
            else
                accessible->setText(QAccessible::Value, "100");
        }
        QCOMPARE(m_field->text(), g_qtsField->text());
        // Equal texts would also come of two edits that did nothing.
        QVERIFY(m_field->text() != "2.5");
    }

    // The window's fields, and those of Qt's own file dialog, are the program's.
    void theProgramsFieldsReadWhole() {
        WindowFixture ui;
        ui.open();
        ui.tabs()->setCurrentIndex(4);
        auto* scoreLimit = ui.find<QLineEdit>("edTdmSL");
        QCOMPARE(scoreLimit->text(), "100");
        QCOMPARE(readAsOrcaReads(textOf(scoreLimit)), "100");

        QFileDialog dialog(ui.window(), "Config");
        // Set before show(), or the platform's own dialog may open, which has no QLineEdit to
        // find.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        // The object name is one that Qt's own dialog gives, so the null check catches a Qt that
        // names the field otherwise.
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        name->setText("kbtest.cfg");
        QCOMPARE(readAsOrcaReads(textOf(name)), "kbtest.cfg");
    }

private:
    // Qt's accessibility cache owns the interface, so the caller must not delete it.
    static QAccessibleTextInterface* textOf(QLineEdit* field) {
        return QAccessible::queryAccessibleInterface(field)->textInterface();
    }

    std::unique_ptr<QWidget> m_side;
    QLineEdit* m_field = nullptr;
};

QTEST_MAIN(TestFieldTextRuns)
#include "tst_field_text_runs.moc"
