#pragma once

#include <app/editor/editor_page.h>
#include <app/editor/paste_guarded_editor.h>
#include <app/main_window.h>
#include <app/startup.h>
#include <cfg/writing/cfg_generator.h>
#include <memory>
#include <pages/page_definitions.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <vector>

// The rows that a page writes with every control as it starts.
inline QStringList startUpRows(const pages::PageDefinition& page) {
    cfg::CfgText text;
    page.writeSection(page.initialValues(), text);
    return text.lines();
}

// The start-up rows of the pages from `firstPage` on, without section headers, each followed by
// `lineEnd`.
inline QString startUpLines(qsizetype firstPage, const QString& lineEnd = QStringLiteral("\n")) {
    QString lines;
    for (const pages::PageDefinition* page : pages::pageDefinitions().mid(firstPage)) {
        for (const QString& row : startUpRows(*page))
            lines += row + lineEnd;
    }
    return lines;
}

// A page's section as it stands before anything has been touched.
class StartUpSection : public cfg::CfgSection {
public:
    explicit StartUpSection(const pages::PageDefinition& page)
        : m_page(page) {}
    QString sectionTitle() const override { return m_page.info.title(); }
    void writeSection(cfg::CfgText& out) const override {
        m_page.writeSection(m_page.initialValues(), out);
    }

private:
    const pages::PageDefinition& m_page;
};

// What "Create!" writes when nothing has been touched.
inline QString startUpScript(cfg::SectionHeaders headers,
                             const QString& lineEnd = QStringLiteral("\n")) {
    std::vector<StartUpSection> sections;
    for (const pages::PageDefinition* page : pages::pageDefinitions())
        sections.emplace_back(*page);
    QList<const cfg::CfgSection*> order;
    for (const StartUpSection& section : std::as_const(sections))
        order.append(&section);
    return cfg::CfgGenerator(order).generate(headers).joined(lineEnd);
}

// A real main window, shown headless, whose controls are found by their object names.
class WindowFixture {
public:
    // As the program starts it: a page's controls are made when the page is first shown.
    void open(cfg::GameVersion game = cfg::GameVersion::V1_3) {
        m_window = app::startMainWindow({}, game);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // The same, with the window active, as a user's window is: keys and focus reach it.
    void openActive() {
        open();
        QApplication::setActiveWindow(window());
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }
    // Opens the Editor's context menu on `line`, as a right click there does, and triggers its
    // item named `item`. Returns the item's caption; none when the menu held no such item.
    QString chooseFromEditorMenu(int line, const QString& item) {
        const QTextBlock block = editor()->document()->findBlockByNumber(line);
        const QPoint at = editor()->cursorRect(QTextCursor(block)).center();
        QString caption;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            if (QAction* action = menu->findChild<QAction*>(item)) {
                caption = action->text();
                action->trigger();
            }
            menu->close();
        });
        Q_EMIT editor()->customContextMenuRequested(at);
        return caption;
    }
    // Only for tests of that way of building: every page's controls made with the window.
    void openWithEveryPageBuiltAtOnce() {
        m_window = std::make_unique<app::MainWindow>(pages::PageBuilding::AllAtOnce);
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

    // A control as a user reaches it: a control of a settings page is there once its page has
    // been shown, so an open page is shown first.
    template <class T> T* reach(const QString& name) const {
        showPageOf(name);
        return find<T>(name);
    }

    // A settings page as a user reaches it: selected, as clicking its tab does.
    QWidget* reachPage(const QString& sheetName) const {
        QWidget* page = find<QWidget>(sheetName);
        tabs()->setCurrentWidget(page);
        return page;
    }

    // Selects the open settings page that holds `control`, as clicking its tab does; nothing for
    // a control of no settings page, or one whose page is closed.
    void showPageOf(const QString& control) const {
        for (const pages::PageDefinition* page : pages::pageDefinitions()) {
            const bool decoration =
                std::any_of(page->decorations.begin(), page->decorations.end(),
                            [&](const pages::Decoration& d) { return d.name == control; });
            if (!page->controlNames().contains(control) && !decoration)
                continue;
            const int index = tabs()->indexOf(find<QWidget>(page->info.sheetName));
            if (tabs()->isTabVisible(index) && tabs()->isTabEnabled(index))
                tabs()->setCurrentIndex(index);
            return;
        }
    }

    QTabWidget* tabs() const { return find<QTabWidget>("tabs"); }
    // The Editor, made at once if its page has not shown yet, as its page makes it when asked.
    QPlainTextEdit* editor() const { return find<app::EditorPage>("TabSheet8")->editor(); }
    QAction* action(const QString& name) const { return find<QAction>(name); }

    void type(const QString& field, const QString& text) const {
        QWidget* control = reach<QWidget>(field);
        control->setFocus();
        QTest::keyClicks(control, text);
    }
    void click(const QString& button) const { reach<QAbstractButton>(button)->click(); }

    // Every page set to write nothing: fields emptied, groups on "Do not add", gates unticked.
    void setAllOff() const {
        for (const pages::PageDefinition* page : pages::pageDefinitions()) {
            for (const cfg::Setting& setting : page->table) {
                if (const auto* text = std::get_if<cfg::TextSetting>(&setting)) {
                    if (auto* field = qobject_cast<QLineEdit*>(reach<QWidget>(text->name)))
                        field->clear();
                    else
                        find<QComboBox>(text->name)->setEditText(QString());
                } else if (const auto* group = std::get_if<cfg::ChoiceGroup>(&setting)) {
                    for (const cfg::ChoiceButton& button : group->buttons) {
                        if (!button.value)
                            click(button.name);
                    }
                }
            }
            if (page->gate)
                reach<QCheckBox>(page->gate->name)->setChecked(false);
        }
    }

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
