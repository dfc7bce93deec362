#include <app/startup.h>
#include <pages/common/colours.h>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <tests/window_fixture.h>

namespace {

int pixelsOf(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)) == colour;
    }
    return count;
}

// The colours inward from the middle of each edge, `depth` pixels deep.
QList<QColor> inwardFromEachEdge(const QImage& image, int depth) {
    const int middleX = image.width() / 2;
    const int middleY = image.height() / 2;
    return {image.pixelColor(depth, middleY), image.pixelColor(image.width() - 1 - depth, middleY),
            image.pixelColor(middleX, depth),
            image.pixelColor(middleX, image.height() - 1 - depth)};
}

// Runs `inside` on the next modal window once it is active. A window that `inside` leaves open
// is closed a moment later, so that the test goes on, and fails, rather than wait for ever.
void whileModalIsOpen(std::function<void(QWidget*)> inside) {
    QTimer::singleShot(0, [inside = std::move(inside)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        QApplication::setActiveWindow(modal);
        QVERIFY(QTest::qWaitForWindowActive(modal));
        inside(modal);
        QTimer::singleShot(1000, modal, [modal] { modal->close(); });
    });
}

// Each button of a question by its caption, in the order of the captions.
QStringList captionsOf(QWidget* question) {
    QStringList captions;
    for (QAbstractButton* button : qobject_cast<QMessageBox*>(question)->buttons())
        captions << button->text();
    captions.sort();
    return captions;
}

} // namespace

// What users of other desktop programs expect of the window: keys, the focus they can see,
// access keys, and where the focus goes back to.
class TestConventions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { app::initApplication(*qApp); }
    void init() {
        m_ui.open();
        QApplication::setActiveWindow(m_ui.window());
        QVERIFY(QTest::qWaitForWindowActive(m_ui.window()));
    }
    void cleanup() { m_ui.close(); }

    void focusedTextFieldShowsARing_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("one-line field") << "edCodhost" << pages::colours::kFieldFocus;
        QTest::newRow("password field") << "edRcon" << pages::colours::kPasswordFocus;
        QTest::newRow("editable list") << "edLocation" << pages::colours::kFieldFocus;
        QTest::newRow("editable list with few entries") << "edVoice" << pages::colours::kFieldFocus;
        QTest::newRow("Map Rotation's field") << "edRotation" << pages::colours::kFieldFocus;
    }
    // Two pixels of the focused button's ring all round, inside the field's edge, and the light
    // fill within; none of it without the focus.
    void focusedTextFieldShowsARing() {
        QFETCH(QString, field);
        QFETCH(QColor, fill);
        QWidget* control = m_ui.reach<QWidget>(field);
        m_ui.tabs()->tabBar()->setFocus();
        QCOMPARE(pixelsOf(control->grab().toImage(), pages::colours::kFocusFrame), 0);

        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
        const QImage image = control->grab().toImage();
        const QList<QColor> ring(4, pages::colours::kFocusFrame);
        QCOMPARE(inwardFromEachEdge(image, 0), ring);
        QCOMPARE(inwardFromEachEdge(image, 1), ring);
        for (const QColor& inside : inwardFromEachEdge(image, 2))
            QVERIFY(inside != pages::colours::kFocusFrame);
        const int perimeter = 2 * (image.width() + image.height());
        QVERIFY(pixelsOf(image, pages::colours::kFocusFrame) >= 2 * perimeter - 16);
        QCOMPARE(image.pixelColor(2, image.height() / 2), fill);
    }

    void questionsAnswerToAccessKeys_data() {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("answer");
        QTest::newRow("save question, Alt+S")
            << "save" << QKeyCombination(Qt::AltModifier, Qt::Key_S) << "Save";
        QTest::newRow("save question, Alt+D")
            << "save" << QKeyCombination(Qt::AltModifier, Qt::Key_D) << "Discard";
        QTest::newRow("save question, Alt+C")
            << "save" << QKeyCombination(Qt::AltModifier, Qt::Key_C) << "Cancel";
        QTest::newRow("recreate question, Alt+R")
            << "recreate" << QKeyCombination(Qt::AltModifier, Qt::Key_R) << "Recreate";
        QTest::newRow("recreate question, Alt+C")
            << "recreate" << QKeyCombination(Qt::AltModifier, Qt::Key_C) << "Cancel";
    }
    // Each button of a question has a letter of its own, which answers it; a screen reader calls
    // the button by its caption without the mark.
    void questionsAnswerToAccessKeys() {
        QFETCH(QString, question);
        QFETCH(QKeyCombination, key);
        QFETCH(QString, answer);
        const bool save = question == "save";
        QStringList captions;
        QStringList spoken;
        bool closedByTheKey = false;
        whileModalIsOpen([&](QWidget* box) {
            captions = captionsOf(box);
            for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
                spoken << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
            QTest::keyClick(box, key.key(), key.keyboardModifiers());
            // An access key presses its button as a click shown for a moment.
            closedByTheKey = QTest::qWaitFor([box] { return !box->isVisible(); }, 500);
        });
        QString answered;
        if (save) {
            using Answer = app::SaveQuestion::Answer;
            const Answer given = m_ui.window()->saveQuestion().ask("Save?", "Why.");
            answered = given == Answer::Save      ? "Save"
                       : given == Answer::Discard ? "Discard"
                                                  : "Cancel";
        } else {
            using Answer = app::RecreateQuestion::Answer;
            answered = m_ui.window()->recreateQuestion().ask(3) == Answer::Recreate ? "Recreate"
                                                                                    : "Cancel";
        }
        QVERIFY(closedByTheKey);
        QCOMPARE(answered, answer);
        QCOMPARE(captions, save ? QStringList({"&Cancel", "&Discard", "&Save"})
                                : QStringList({"&Cancel", "&Recreate"}));
        QVERIFY2(spoken.contains(answer), qPrintable(spoken.join(", ")));
    }

    void focusReturnsAfterTheCloseQuestionsSaveIsCancelled_data() {
        QTest::addColumn<bool>("generated");
        QTest::addColumn<QString>("control");
        QTest::newRow("a field of the first page") << false << "edMail";
        QTest::newRow("a field of a later page") << false << "edSdRL";
        QTest::newRow("a choice button") << false << "rbFFOn";
        QTest::newRow("the Editor") << true << "Editor";
    }
    // Closing asks; Save opens the save dialog; cancelling it leaves the window open, on the
    // page and the control where the user was, as it was.
    void focusReturnsAfterTheCloseQuestionsSaveIsCancelled() {
        QFETCH(bool, generated);
        QFETCH(QString, control);
        QPlainTextEdit* editor = m_ui.editor();
        if (generated) {
            m_ui.click("btnFinish");
            editor->moveCursor(QTextCursor::End);
            editor->insertPlainText("// mine");
            editor->moveCursor(QTextCursor::Up);
        } else {
            m_ui.type("edCodhost", "x");
        }
        QWidget* focused = m_ui.reach<QWidget>(control);
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        QWidget* page = m_ui.tabs()->currentWidget();
        const int cursor = editor->textCursor().position();
        const QString text = editor->toPlainText();

        m_ui.window()->saveQuestion().setNextAnswer(app::SaveQuestion::Answer::Save);
        m_ui.window()->saveDialog().setNextFileName(QString());
        QVERIFY(!m_ui.window()->close());

        QVERIFY(m_ui.window()->isVisible());
        QCOMPARE(m_ui.tabs()->currentWidget(), page);
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(editor->textCursor().position(), cursor);
        QCOMPARE(editor->toPlainText(), text);
    }

private:
    WindowFixture m_ui;
};

QTEST_MAIN(TestConventions)
#include "tst_conventions.moc"
