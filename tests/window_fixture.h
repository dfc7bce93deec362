#pragma once

#include <main_window.h>
#include <memory>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

// The rows that the Server Options page gives at start-up, each followed by `lineEnd`.
inline QString serverOptionsRows(const QString& lineEnd = QStringLiteral("\n")) {
    const QStringList rows = {"set sv_pure \"1\"",   "set sv_allowDownload \"1\"",
                              "set sv_cheats \"0\"", "set sv_floodProtect \"1\"",
                              "set g_logSync \"1\"", "set sv_allowAnonymous \"0\"",
                              "set sv_voice \"1\""};
    return rows.join(lineEnd) + lineEnd;
}

// A real main window, shown headless, whose controls are found by their object names.
class WindowFixture {
public:
    void open() {
        m_window = std::make_unique<app::MainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void close() { m_window.reset(); }

    app::MainWindow* window() const { return m_window.get(); }

    template <class T> T* find(const QString& name) const {
        T* found = m_window->findChild<T*>(name);
        if (!found)
            qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
        return found;
    }

    QTabWidget* tabs() const { return find<QTabWidget>("tabs"); }
    QPlainTextEdit* editor() const { return find<QPlainTextEdit>("Editor"); }
    QAction* action(const QString& name) const { return find<QAction>(name); }

    void type(const QString& field, const QString& text) const {
        QWidget* control = find<QWidget>(field);
        control->setFocus();
        QTest::keyClicks(control, text);
    }
    void click(const QString& button) const { find<QPushButton>(button)->click(); }

    QStringList visibleTabs() const {
        QStringList captions;
        for (int i = 0; i < tabs()->count(); ++i) {
            if (tabs()->isTabVisible(i))
                captions.append(tabs()->tabText(i));
        }
        return captions;
    }

private:
    std::unique_ptr<app::MainWindow> m_window;
};
