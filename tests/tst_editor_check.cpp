#include <app/startup.h>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolTip>
#include <tests/file_bytes.h>
#include <tests/window_fixture.h>

namespace {

using Marks = QList<QPair<int, int>>; // start and length of each underlined part

const QString kEditorHint = QStringLiteral("You may modify your cfg here...");
const QString kHostnameSentence =
    QStringLiteral("The game sets sv_hostname to \"a b \" instead: a \" inside a value ends it.");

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
            QCOMPARE(marks(block), Marks{});
        QVERIFY(!count()->isVisible());
        QCOMPARE(statusBar()->currentMessage(), QString());
    }

    void createMarksWhatTheGameReadsDifferently() {
        createWith({{"edCodhost", "a\"b"}, {"edRate", "30000"}, {"edBanip", "1.2.3.4 5.6.7.8"}});
        QCOMPARE(marks(line("set sv_hostname")), (Marks{{18, 3}}));
        QCOMPARE(marks(line("set sv_maxRate")), (Marks{{15, 7}}));
        // The field writes its list with the space that makes the game read the last address.
        QCOMPARE(marks(line("set g_banIPs")), Marks{});
        QCOMPARE(marks(line("set sv_pure")), Marks{});
        QVERIFY(count()->isVisible());
        QCOMPARE(count()->text(), "The game will read 2 lines differently.");
    }

    void marksFollowHandEdits() {
        m_ui.click("btnFinish");
        QTextCursor endOfPure(line("set sv_pure"));
        endOfPure.movePosition(QTextCursor::EndOfBlock);
        m_ui.editor()->setTextCursor(endOfPure);
        QTest::keyClicks(m_ui.editor(), "x\"");
        QCOMPARE(marks(line("set sv_pure")), (Marks{{14, 3}}));
        QCOMPARE(count()->text(), "The game will read 1 line differently.");

        QTest::keyClick(m_ui.editor(), Qt::Key_Backspace);
        QTest::keyClick(m_ui.editor(), Qt::Key_Backspace);
        QCOMPARE(marks(line("set sv_pure")), Marks{});
        QVERIFY(!count()->isVisible());

        // A later row of the same cvar marks the earlier one.
        QTest::keyClick(m_ui.editor(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(m_ui.editor(), "set sv_pure \"0\"");
        QCOMPARE(marks(line("set sv_pure \"1\"")), (Marks{{4, 7}}));
        QCOMPARE(count()->text(), "The game will read 1 line differently.");
        QTest::keyClick(m_ui.editor(), Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(m_ui.editor(), Qt::Key_Delete);
        QCOMPARE(marks(line("set sv_pure \"1\"")), Marks{});
        QVERIFY(!count()->isVisible());
    }

    void sentenceShowsWhileTheCursorIsOnTheLine() {
        createWith({{"edCodhost", "a\"b"}});
        putCursorOn("set sv_hostname");
        QCOMPARE(statusBar()->currentMessage(), kHostnameSentence);

        // It goes before the Editor's own hint, but not before another control's.
        QStatusTipEvent editorHint(kEditorHint);
        QApplication::sendEvent(m_ui.editor(), &editorHint);
        QCOMPARE(statusBar()->currentMessage(), kHostnameSentence);
        QStatusTipEvent saveHint("Save the cfg to hard drive.");
        QApplication::sendEvent(m_ui.find<QWidget>("btnSave"), &saveHint);
        QCOMPARE(statusBar()->currentMessage(), "Save the cfg to hard drive.");
        QStatusTipEvent leftSave(QString{});
        QApplication::sendEvent(m_ui.find<QWidget>("btnSave"), &leftSave);
        QCOMPARE(statusBar()->currentMessage(), kHostnameSentence);

        putCursorOn("set sv_pure");
        QCOMPARE(statusBar()->currentMessage(), QString());
    }

    void sentenceShowsWhileTheMouseIsOnTheLine() {
        createWith({{"edCodhost", "a\"b"}});
        // The text cursor starts on the marked first row; here the mouse alone points.
        putCursorOn("set sv_pure");
        const QPoint onHostname = pointOn("set sv_hostname");
        const QPoint onPure = pointOn("set sv_pure");

        moveMouseTo(onHostname);
        QCOMPARE(statusBar()->currentMessage(), kHostnameSentence);
        QCOMPARE(toolTipAt(onHostname), kHostnameSentence);

        moveMouseTo(onPure);
        QCOMPARE(statusBar()->currentMessage(), QString());
        QCOMPARE(toolTipAt(onPure), kEditorHint);

        // Below the last line nothing is marked, though the last line is the nearest.
        QTest::keyClick(m_ui.editor(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(m_ui.editor(), "set g_motd \"a\"b\"");
        QTest::keyClick(m_ui.editor(), Qt::Key_Home, Qt::ControlModifier);
        const QPoint below(onPure.x(), m_ui.editor()->viewport()->height() - 2);
        QCOMPARE(toolTipAt(below), kEditorHint);
    }

    void saveIsNeitherBlockedNorChanged() {
        createWith({{"edCodhost", "a\"b"}, {"edRate", "30000"}});
        QVERIFY(count()->isVisible());
        QTemporaryDir dir;
        const QString path = dir.filePath("marked.cfg");
        m_ui.window()->saveDialog().setNextFileName(path);
        m_ui.click("btnSave");
        QByteArray expected = m_ui.editor()->toPlainText().toLatin1();
        expected.replace("\n", "\r\n");
        QCOMPARE(fileBytes(path), expected);
    }

    void recreateTakesTheMarksAway() {
        createWith({{"edCodhost", "a\"b"}});
        putCursorOn("set sv_hostname");
        m_ui.click("btnRec");
        QVERIFY(!count()->isVisible());
        QCOMPARE(statusBar()->currentMessage(), QString());
    }

private:
    QTextDocument* document() const { return m_ui.editor()->document(); }
    QStatusBar* statusBar() const { return m_ui.find<QStatusBar>("StatusBar1"); }
    QLabel* count() const { return m_ui.find<QLabel>("FindingCount"); }

    void createWith(const QList<QPair<QString, QString>>& typed) {
        for (const auto& [field, text] : typed)
            m_ui.find<QLineEdit>(field)->setText(text);
        m_ui.click("btnFinish");
    }

    QTextBlock line(const QString& start) const {
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            if (block.text().startsWith(start))
                return block;
        }
        qFatal("no line starts with %s", qPrintable(start));
    }

    // The parts of a line that carry the check's underline.
    static Marks marks(const QTextBlock& block) {
        Marks found;
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            if (range.format.underlineStyle() == QTextCharFormat::WaveUnderline)
                found.append({range.start, range.length});
        }
        return found;
    }

    void putCursorOn(const QString& start) {
        m_ui.editor()->setTextCursor(QTextCursor(line(start)));
    }

    QPoint pointOn(const QString& start) const {
        const QRect rect = m_ui.editor()->cursorRect(QTextCursor(line(start)));
        return rect.center() + QPoint(20, 0);
    }

    void moveMouseTo(QPoint point) {
        QMouseEvent move(QEvent::MouseMove, point, m_ui.editor()->viewport()->mapToGlobal(point),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_ui.editor()->viewport(), &move);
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
