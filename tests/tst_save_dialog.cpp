#include <app/startup.h>
#include <functional>
#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <tests/file_bytes.h>
#include <tests/window_fixture.h>

namespace {

// Hands the next modal window of type T to `act` once it is up. It keeps looking for a few
// seconds only, so that a window that never comes cannot keep a test waiting.
template <class T> void whenShown(const std::function<void(T*)>& act, int triesLeft = 500) {
    QTimer::singleShot(10, [act, triesLeft] {
        if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget()))
            act(window);
        else if (triesLeft > 0)
            whenShown<T>(act, triesLeft - 1);
    });
}

QLineEdit* nameBox(QFileDialog* dialog) {
    return dialog->findChild<QLineEdit*>("fileNameEdit");
}

// What the dialog offers as it comes up: the name in its name box, its folder, and what
// accepting it as it is would save to.
struct Offer {
    QString name;
    QString folder;
    QStringList chosen;
};

// Waits until the dialog's list shows every CFG file of its folder, as a user sees them.
void waitForTheList(QFileDialog* dialog) {
    const auto* model = dialog->findChild<QFileSystemModel*>("qt_filesystem_model");
    const QString folder = dialog->directory().absolutePath();
    const int files = QDir(folder).entryList({"*.cfg"}, QDir::Files).size();
    if (!model || !QTest::qWaitFor([&] { return model->rowCount(model->index(folder)) >= files; }))
        qWarning("the save dialog did not list %s", qPrintable(folder));
}

// One use of the save dialog, by what the user does in it.
struct Step {
    enum Kind { Save, Cancel, Fail, QuotedName } kind;
    QString name;   // typed into the name box
    QString folder; // gone to before typing; none to stay where the dialog opened
};

} // namespace

Q_DECLARE_METATYPE(Step)

class TestSaveDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The toolkit's settings file of an earlier run: it remembers a folder, a history and a
    // view of its own.
    void initTestCase() {
        QVERIFY(m_config.isValid() && m_remembered.isValid() && m_work.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        QFile settings(m_config.filePath("QtProject.conf"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        const QByteArray remembered = QUrl::fromLocalFile(m_remembered.path()).toEncoded();
        settings.write("[FileDialog]\nhistory=" + remembered + "\nlastVisited=" + remembered +
                       "\nqtVersion=6.4.2\nshortcuts=" + remembered +
                       "\nsidebarWidth=90\nviewMode=List\n");
        settings.close();
        m_settingsBefore = configFiles();
        QVERIFY(QDir::setCurrent(m_work.path()));
        app::initApplication(*qApp);
    }
    void init() {
        m_ui.open();
        m_ui.click("btnFinish");
        m_message.clear();
    }
    void cleanup() { m_ui.close(); }

    void dialogIsMadeAtTheFirstSaveAndReused() {
        QVERIFY(m_ui.window()->findChildren<QFileDialog*>().isEmpty());
        use({Step::Cancel, "x.cfg", {}});
        const QList<QFileDialog*> made = m_ui.window()->findChildren<QFileDialog*>();
        QCOMPARE(made.size(), 1);
        use({Step::Cancel, "y.cfg", {}});
        QCOMPARE(m_ui.window()->findChildren<QFileDialog*>(), made);
    }

    void toolkitSettingsAreNeitherReadNorWritten() {
        QFileDialog* dialog = nullptr;
        QStringList history;
        QList<QUrl> sidebar;
        whenShown<QFileDialog>([&](QFileDialog* shown) {
            dialog = shown;
            history = shown->history();
            sidebar = shown->sidebarUrls();
            shown->reject();
        });
        m_ui.click("btnSave");
        QVERIFY(dialog);
        QCOMPARE(dialog->directory().absolutePath(), m_work.path());
        // Qt's own default; the settings file remembers the list view.
        QCOMPARE(dialog->viewMode(), QFileDialog::Detail);
        const QUrl remembered = QUrl::fromLocalFile(m_remembered.path());
        QVERIFY2(!history.contains(m_remembered.path()), qPrintable(history.join(", ")));
        QVERIFY(!sidebar.contains(remembered));

        m_ui.close(); // the dialog goes with the window
        QCOMPARE(configFiles(), m_settingsBefore);
    }

    void offeredPathIsTheLastCompletedSave_data() {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QString>("offeredName"); // in the folder of the last completed save
        const Step save{Step::Save, "first.cfg", m_work.filePath("saved")};
        const Step cancel{Step::Cancel, "typed-then-cancelled.cfg", m_remembered.path()};
        const Step fail{Step::Fail, "missing/failed.cfg", m_work.path()};
        const Step quoted{Step::QuotedName, "my\"first.cfg", {}};
        QTest::newRow("before any save") << QList<Step>{} << QString();
        QTest::newRow("after a cancelled save") << QList<Step>{cancel} << QString();
        QTest::newRow("after a failed save") << QList<Step>{fail} << QString();
        QTest::newRow("after a quoted name") << QList<Step>{quoted} << QString();
        QTest::newRow("after a completed save") << QList<Step>{save} << "first.cfg";
        QTest::newRow("after a completed, then a cancelled save")
            << QList<Step>{save, cancel} << "first.cfg";
        QTest::newRow("after a completed, then a failed save")
            << QList<Step>{save, fail} << "first.cfg";
        QTest::newRow("after a completed save, then a quoted name")
            << QList<Step>{save, quoted} << "first.cfg";
    }
    void offeredPathIsTheLastCompletedSave() {
        QFETCH(QList<Step>, steps);
        QFETCH(QString, offeredName);
        QVERIFY(QDir(m_work.path()).mkpath("saved"));
        for (const Step& step : steps)
            use(step);
        const Offer offer = use({Step::Cancel, {}, {}});
        QCOMPARE(offer.name, offeredName);
        const QString folder = offeredName.isEmpty() ? m_work.path() : m_work.filePath("saved");
        QCOMPARE(offer.folder, folder);
        QCOMPARE(offer.chosen,
                 QStringList{offeredName.isEmpty() ? folder : folder + '/' + offeredName});
    }

    // Qt's dialog reads my"server.cfg as a list of quoted names: it would hand back server.cfg.
    void quotedNameIsRefusedAndWritesNothing() {
        const QString other = m_work.filePath("server.cfg");
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
        file.close();
        const QStringList before = QDir(m_work.path()).entryList(QDir::Files);

        use({Step::QuotedName, "my\"server.cfg", {}});

        QCOMPARE(m_message, "A file name cannot contain a double quote. Nothing was saved.");
        QCOMPARE(fileBytes(other), QByteArray("old"));
        QCOMPARE(QDir(m_work.path()).entryList(QDir::Files), before);
        QCOMPARE(m_ui.window()->saveDialog().offeredPath(), QString());
        // Typing the name picked server.cfg in the list; the next save must not offer it.
        QCOMPARE(use({Step::Cancel, {}, {}}).chosen, QStringList{m_work.path()});
    }

private:
    // Runs "Save CFG" through the real dialog, doing what `step` says, and returns what the
    // dialog offered as it came up. A step that fails notes the message it gave.
    Offer use(const Step& step) {
        Offer offer;
        bool shown = false;
        whenShown<QFileDialog>([&](QFileDialog* dialog) {
            shown = true;
            offer = {nameBox(dialog)->text(), dialog->directory().absolutePath(),
                     dialog->selectedFiles()};
            if (!step.folder.isEmpty())
                dialog->setDirectory(step.folder);
            waitForTheList(dialog);
            // Put into the box as a paste would: the box keeps its text only while it has the
            // focus, and the completer's popup would get in the way of typed keys.
            QLineEdit* name = nameBox(dialog);
            QApplication::setActiveWindow(dialog);
            if (!QTest::qWaitForWindowActive(dialog))
                qWarning("the save dialog did not become active");
            name->setFocus();
            name->selectAll();
            name->insert(step.name);
            if (step.kind == Step::Cancel) {
                dialog->reject();
                return;
            }
            if (step.kind != Step::Save)
                whenShown<QMessageBox>([this](QMessageBox* box) {
                    m_message = box->text();
                    box->close();
                });
            QTest::keyClick(name, Qt::Key_Return);
            if (dialog->isVisible()) {
                qWarning("the save dialog did not take %s", qPrintable(step.name));
                dialog->reject();
            }
        });
        m_ui.click("btnSave");
        if (!shown)
            qWarning("the save dialog did not come up");
        if (step.kind == Step::Save && !QFile::exists(step.folder + '/' + step.name))
            qWarning("the save did not complete: %s", qPrintable(step.name));
        return offer;
    }

    // Every file below the settings folder, with its bytes.
    QMap<QString, QByteArray> configFiles() const {
        QMap<QString, QByteArray> files;
        QDirIterator it(m_config.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(path, fileBytes(path));
        }
        return files;
    }

    QTemporaryDir m_config;
    QTemporaryDir m_remembered;
    QTemporaryDir m_work;
    QMap<QString, QByteArray> m_settingsBefore;
    WindowFixture m_ui;
    QString m_message;
};

QTEST_MAIN(TestSaveDialog)
#include "tst_save_dialog.moc"
