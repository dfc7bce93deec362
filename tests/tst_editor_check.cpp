#include <app/editor/marks/mark_margin.h>
#include <app/startup.h>
#include <app/status_bar_arbiter.h>
#include <cfg/reading/config_reader.h>
#include <pages/common/colours.h>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolTip>
#include <tests/file_bytes.h>
#include <tests/window_fixture.h>

namespace {

// An underlined part of a line: where it stands, and whether it is marked as an error.
struct Mark {
    int start;
    int length;
    bool error;
    bool operator==(const Mark&) const = default;
};
using Marks = QList<Mark>;

const QString kEditorHint = QStringLiteral("You may modify your cfg here...");
const QString kSaveHint = QStringLiteral("Save the cfg to hard drive.");
// What the Editor says of a line that gives one finding: the reading's sentence and the
// kind's code, as the tooltip and the status bar show them.
QString saidOf(const QByteArray& line, cfg::FindingKind kind) {
    const QList<cfg::Finding> findings = cfg::ConfigReader::read(line).findings;
    if (findings.size() != 1 || findings.front().kind != kind)
        qFatal("the line does not give its one finding");
    return findings.front().sentence() + QStringLiteral(" [%1]").arg(findings.front().code());
}

const QString kQuoteSentence =
    saidOf("set sv_hostname \"a\"b\"", cfg::FindingKind::QuoteSplitsWord);
const QString kLongPassword = QString(994, u'p');
const QString kPasswordSentence = saidOf("set rcon_password \"" + kLongPassword.toLatin1() + "\"",
                                         cfg::FindingKind::SetTooLongToLog);

// A warning on line 0, an error on line 2, and clean lines around them.
const QString kConfig = QStringLiteral("set sv_hostname \"a\"b\"\n"
                                       "set sv_pure \"1\"\n"
                                       "set rcon_password \"%1\"\n"
                                       "set sv_fps \"20\"\n"
                                       "set g_log \"games_mp.log\"")
                            .arg(kLongPassword);

} // namespace

class TestEditorCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }
    void init() {
        m_ui.open();
        m_ui.find<QCheckBox>("chkSlashes")->setChecked(false);
    }
    void cleanup() {
        QToolTip::hideText();
        m_ui.close();
    }

    void startUpScriptHasNoMarks() {
        m_ui.click("btnFinish");
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
            QVERIFY2(marks(block).isEmpty(), qPrintable(block.text()));
        QVERIFY(!count()->isVisible());
    }

    void errorsStandOutFromWarnings() {
        openConfig();
        QCOMPARE(marks(lineAt(0)), (Marks{{16, 5, false}}));
        QCOMPARE(marks(lineAt(1)), Marks{});
        QCOMPARE(marks(lineAt(2)), (Marks{{18, 996, true}}));
        QCOMPARE(count()->text(),
                 "The game will read 2 lines differently, 1 of them stopping the server.");

        // The margin holds a red sign beside the error and an amber one beside the warning.
        const QImage margin = m_ui.find<QWidget>("MarkMargin")->grab().toImage();
        QVERIFY(signColours(margin, 2).contains(pages::colours::kErrorMark.rgb()));
        QVERIFY(!signColours(margin, 2).contains(pages::colours::kWarningMark.rgb()));
        QVERIFY(signColours(margin, 0).contains(pages::colours::kWarningMark.rgb()));
        QVERIFY(!signColours(margin, 0).contains(pages::colours::kErrorMark.rgb()));
        QCOMPARE(signColours(margin, 1), QSet<QRgb>{QColor(Qt::white).rgb()});

        openConfig(QStringLiteral("set rcon_password \"%1\"").arg(kLongPassword));
        QCOMPARE(count()->text(), "The game will read 1 line differently: the server stops there.");
    }

    void marksFollowHandEdits() {
        openConfig();
        QTextCursor endOfPure(lineAt(1));
        endOfPure.movePosition(QTextCursor::EndOfBlock);
        m_ui.editor()->setTextCursor(endOfPure);
        QTest::keyClicks(m_ui.editor(), "x\"");
        QCOMPARE(marks(lineAt(1)), (Marks{{12, 5, false}}));
        QCOMPARE(count()->text(),
                 "The game will read 3 lines differently, 1 of them stopping the server.");
        QTest::keyClick(m_ui.editor(), Qt::Key_Backspace);
        QTest::keyClick(m_ui.editor(), Qt::Key_Backspace);
        QCOMPARE(marks(lineAt(1)), Marks{});

        // A later line with another value marks the earlier one; the game reads the file whole.
        QTest::keyClick(m_ui.editor(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(m_ui.editor(), Qt::Key_Return);
        QTest::keyClicks(m_ui.editor(), "set sv_pure \"0\"");
        QCOMPARE(marks(lineAt(1)), (Marks{{4, 7, false}}));
        QTest::keyClick(m_ui.editor(), Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(m_ui.editor(), Qt::Key_Delete);
        QCOMPARE(marks(lineAt(1)), Marks{});
        QCOMPARE(count()->text(),
                 "The game will read 2 lines differently, 1 of them stopping the server.");
    }

    // Shift+Return breaks a line inside its block, and Save writes a line break for it.
    void lineBreakInsideALineIsReadAsSaved() {
        openConfig(QStringLiteral("set sv_pure \"1\""));
        QTextCursor end(lineAt(0));
        end.movePosition(QTextCursor::EndOfBlock);
        m_ui.editor()->setTextCursor(end);
        QTest::keyClick(m_ui.editor(), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(m_ui.editor(), "set sv_maxclients 100");
        QCOMPARE(document()->blockCount(), 1);
        QCOMPARE(marks(lineAt(0)), (Marks{{16 + 18, 3, false}}));
    }

    // The first that applies: a command's message, the finding under the pointer, the hint
    // under the pointer, the finding at the cursor in the focused Editor, the focused control's
    // hint.
    void statusBarShowsTheFirstThatApplies() {
        openConfig();
        focusEditor();
        putCursorOn(0);
        QCOMPARE(message(), kQuoteSentence);

        hoverHint(kSaveHint);
        QCOMPARE(message(), kSaveHint);
        moveMouseTo(pointOn(2));
        QCOMPARE(message(), kPasswordSentence);
        arbiter()->showCommandMessage("Saved server.cfg.");
        QCOMPARE(message(), "Saved server.cfg.");
        moveMouseTo(pointOn(2));
        QCOMPARE(message(), "Saved server.cfg.");
        moveMouseTo(pointOn(2) + QPoint(5, 0));
        QCOMPARE(message(), kPasswordSentence);
        leaveEditor();
        QCOMPARE(message(), kSaveHint);
        hoverHint(QString());
        QCOMPARE(message(), kQuoteSentence);

        // A key ends a command's message too.
        arbiter()->showCommandMessage("Saved server.cfg.");
        QTest::keyClick(m_ui.editor(), Qt::Key_Right);
        QCOMPARE(message(), kQuoteSentence);

        // On a clean line with the focus in the Editor, its own hint; elsewhere, that control's.
        putCursorOn(1);
        QCOMPARE(message(), kEditorHint);
        m_ui.find<QWidget>("btnSave")->setFocus();
        QCOMPARE(message(), kSaveHint);
    }

    // Resting over the Editor, the pointer brings the Editor's hint; the finding at the text
    // cursor goes before it. Any other control's hint keeps its place.
    void cursorFindingGoesBeforeTheEditorsHint() {
        openConfig();
        focusEditor();
        putCursorOn(0);
        hoverHint(kEditorHint);
        QCOMPARE(message(), kQuoteSentence);
        putCursorOn(1);
        QCOMPARE(message(), kEditorHint);
        putCursorOn(0);
        hoverHint(kSaveHint);
        QCOMPARE(message(), kSaveHint);
    }

    // Longer than the bar, a message is shortened with an ellipsis and told whole in the bar's
    // tooltip; it stays while the pointer goes to the bar to read it.
    void statusBarShortensLongMessages() {
        openConfig();
        const QString whole = QStringLiteral("Saved a file with a very long name: ").repeated(8);
        arbiter()->showCommandMessage(whole);
        const QString shown = statusBar()->currentMessage();
        QVERIFY(shown.endsWith(u'…'));
        QVERIFY(whole.startsWith(shown.chopped(1)));
        QCOMPARE(statusBar()->toolTip(), whole);
        const QPoint onBar = statusBar()->mapToGlobal(statusBar()->rect().center());
        QMouseEvent move(QEvent::MouseMove, statusBar()->rect().center(), onBar, Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(statusBar(), &move);
        QCOMPARE(message(), whole);
        arbiter()->showCommandMessage("Saved server.cfg.");
        QCOMPARE(statusBar()->currentMessage(), "Saved server.cfg.");
        QCOMPARE(statusBar()->toolTip(), QString());
    }

    // After a scroll the pointer stands on another line: the sentence of the one it left goes.
    void scrollingTakesTheSentenceOfALineLeftBehind() {
        QString config = kConfig;
        for (int i = 0; i < 200; ++i)
            config += QStringLiteral("\nset sv_fps \"20\"");
        openConfig(config);
        focusEditor();
        putCursorOn(1);
        m_ui.editor()->verticalScrollBar()->setValue(0);
        moveMouseTo(pointOn(0));
        QCOMPARE(message(), kQuoteSentence);
        m_ui.editor()->verticalScrollBar()->setValue(50);
        QCOMPARE(message(), kEditorHint);
    }

    void f8GoesFromFindingToFinding() {
        openConfig();
        focusEditor();
        putCursorOn(3);
        QTest::keyClick(m_ui.editor(), Qt::Key_F8);
        QCOMPARE(cursorLine(), 0);
        QCOMPARE(message(), kQuoteSentence);
        QTest::keyClick(m_ui.editor(), Qt::Key_F8);
        QCOMPARE(cursorLine(), 2);
        QCOMPARE(message(), kPasswordSentence);
        QTest::keyClick(m_ui.editor(), Qt::Key_F8);
        QCOMPARE(cursorLine(), 0);
        QTest::keyClick(m_ui.editor(), Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(cursorLine(), 2);
        QTest::keyClick(m_ui.editor(), Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(cursorLine(), 0);
        // A shortcut's key ends a command's message as any key does.
        arbiter()->showCommandMessage("Opened server.cfg.");
        QTest::keyClick(m_ui.editor(), Qt::Key_F8);
        QCOMPARE(cursorLine(), 2);
        QCOMPARE(message(), kPasswordSentence);

        openConfig(QStringLiteral("set sv_fps \"20\"\nset sv_pure \"1\""));
        putCursorOn(1);
        QTest::keyClick(m_ui.editor(), Qt::Key_F8);
        QCOMPARE(cursorLine(), 1);
    }

    void toolTipTellsTheFindings() {
        openConfig();
        QCOMPARE(toolTipAt(pointOnCommand(0)), kQuoteSentence);
        QCOMPARE(toolTipAt(pointOnCommand(1)), kEditorHint);
        // Below the last line nothing is marked, though the last line is the nearest.
        const QPoint below(pointOn(1).x(), m_ui.editor()->viewport()->height() - 2);
        QCOMPARE(toolTipAt(below), kEditorHint);
    }

    // A mod's gametype named 17 times in the rotation: one sentence, one line counted, one stop
    // of F8, and an underline at each place.
    void sameFindingOnALineIsSaidOnce() {
        const QString rotation =
            QStringLiteral("set sv_mapRotation \"%1\"")
                .arg(QStringLiteral("gametype bot map mp_toujane ").repeated(17));
        openConfig(QStringLiteral("set sv_pure \"1\"\n") + rotation);
        QCOMPARE(marks(lineAt(1)).size(), 17);
        const QString said = toolTipAt(pointOnCommand(1));
        QVERIFY(said.endsWith(QStringLiteral(" (17 times on this line). [unknown-gametype]")));
        QVERIFY(!said.contains(u'\n'));
        QCOMPARE(count()->text(), "The game will read 1 line differently.");
        putCursorOn(0);
        QTest::keyClick(m_ui.editor(), Qt::Key_F8);
        QCOMPARE(cursorLine(), 1);
        QTest::keyClick(m_ui.editor(), Qt::Key_F8);
        QCOMPARE(cursorLine(), 1);
    }

    void signTellsTheFindings() {
        openConfig();
        auto* margin = m_ui.find<app::MarkMargin>("MarkMargin");
        const auto beside = [&](int line) {
            const QPoint inEditor = pointOn(line);
            const QPoint at =
                margin->mapFromGlobal(m_ui.editor()->viewport()->mapToGlobal(inEditor));
            return QPoint(margin->signColumn().center().x(), at.y());
        };
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, beside(2), margin->mapToGlobal(beside(2)));
        QApplication::sendEvent(margin, &help);
        QCOMPARE(QToolTip::text(), kPasswordSentence);
        QHelpEvent clean(QEvent::ToolTip, beside(1), margin->mapToGlobal(beside(1)));
        QApplication::sendEvent(margin, &clean);
        QTRY_VERIFY(!QToolTip::isVisible());

        // The pointer on a sign tells its line in the status bar too.
        const auto pointAt = [&](QPoint at) {
            QMouseEvent move(QEvent::MouseMove, at, margin->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(margin, &move);
        };
        pointAt(beside(2));
        QCOMPARE(message(), kPasswordSentence);
        pointAt(beside(1));
        QVERIFY(message() != kPasswordSentence);
    }

    void saveIsNeitherBlockedNorChanged() {
        openConfig();
        QTemporaryDir dir;
        const QString path = dir.filePath("marked.cfg");
        m_ui.window()->saveDialog().setNextFileName(path);
        m_ui.click("btnSave");
        QByteArray expected = m_ui.editor()->toPlainText().toLatin1();
        expected.replace("\n", "\r\n");
        QCOMPARE(fileBytes(path), expected);
    }

    void recreateTakesTheMarksAway() {
        openConfig();
        focusEditor();
        putCursorOn(0);
        m_ui.click("btnRec");
        QVERIFY(!count()->isVisible());
        QVERIFY(message() != kQuoteSentence);
    }

private:
    QTextDocument* document() const { return m_ui.editor()->document(); }
    QStatusBar* statusBar() const { return m_ui.find<QStatusBar>("StatusBar1"); }
    // The whole text; the bar may show it shortened (statusBarShortensLongMessages).
    QString message() const { return arbiter()->shownText(); }
    QLabel* count() const { return m_ui.find<QLabel>("FindingCount"); }
    app::StatusBarArbiter* arbiter() const { return m_ui.window()->statusBarArbiter(); }
    QTextBlock lineAt(int number) const { return document()->findBlockByNumber(number); }
    int cursorLine() const { return m_ui.editor()->textCursor().blockNumber(); }

    void openConfig(const QString& config = kConfig) {
        if (!m_ui.find<QWidget>("btnRec")->isVisible())
            m_ui.click("btnFinish");
        m_ui.editor()->setPlainText(config);
    }

    void focusEditor() {
        m_ui.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_ui.window()));
        m_ui.editor()->setFocus();
        QVERIFY(m_ui.editor()->hasFocus());
    }

    // What the toolkit sends when the pointer enters a control with a hint, or leaves it.
    void hoverHint(const QString& hint) {
        QStatusTipEvent tip(hint);
        QApplication::sendEvent(m_ui.find<QWidget>("btnSave"), &tip);
    }

    // The parts of a line that carry the check's underline.
    static Marks marks(const QTextBlock& block) {
        Marks found;
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            if (range.format.underlineStyle() != QTextCharFormat::WaveUnderline)
                continue;
            // An error has its red underline on a red ground; a warning has neither.
            const bool red = range.format.underlineColor() == pages::colours::kErrorMark;
            const bool ground = range.format.background().color() == pages::colours::kErrorLine;
            const bool amber = range.format.underlineColor() == pages::colours::kWarningMark;
            if ((red && ground) || (amber && !ground))
                found.append({range.start, range.length, red});
        }
        return found;
    }

    // The colours in the middle of the margin beside a line.
    QSet<QRgb> signColours(const QImage& margin, int line) const {
        const QWidget* viewport = m_ui.editor()->viewport();
        const auto* marginWidget = m_ui.find<app::MarkMargin>("MarkMargin");
        const QPoint centre(marginWidget->signColumn().center().x(),
                            m_ui.editor()->cursorRect(QTextCursor(lineAt(line))).center().y() +
                                viewport->mapTo(marginWidget->parentWidget(), QPoint()).y() -
                                marginWidget->y());
        const qreal ratio = margin.devicePixelRatio();
        QSet<QRgb> colours;
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx)
                colours.insert(
                    margin.pixel(int((centre.x() + dx) * ratio), int((centre.y() + dy) * ratio)));
        }
        return colours;
    }

    void putCursorOn(int line) { m_ui.editor()->setTextCursor(QTextCursor(lineAt(line))); }

    QPoint pointOn(int line) const {
        const QRect rect = m_ui.editor()->cursorRect(QTextCursor(lineAt(line)));
        return rect.center() + QPoint(20, 0);
    }

    // On the line's first word, "set": off the cvar's name, whose card the tooltip would add.
    QPoint pointOnCommand(int line) const {
        QTextCursor second(lineAt(line));
        second.movePosition(QTextCursor::NextCharacter);
        const QRect rect = m_ui.editor()->cursorRect(second);
        return QPoint(rect.left() + 1, rect.center().y());
    }

    void moveMouseTo(QPoint point) {
        QMouseEvent move(QEvent::MouseMove, point, m_ui.editor()->viewport()->mapToGlobal(point),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_ui.editor()->viewport(), &move);
    }

    void leaveEditor() {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(m_ui.editor()->viewport(), &leave);
    }

    QString toolTipAt(QPoint point) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, point, m_ui.editor()->viewport()->mapToGlobal(point));
        QApplication::sendEvent(m_ui.editor()->viewport(), &help);
        return QToolTip::text();
    }

    WindowFixture m_ui;
};

QTEST_MAIN(TestEditorCheck)
#include "tst_editor_check.moc"
