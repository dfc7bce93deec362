#pragma once

#include <cfg/writing/cfg_section.h>
#include <pages/common/page_info.h>
#include <QWidget>

namespace pages {

// A page of the page control: its header strip on top, its emblem in the bottom-right corner.
// A page gives one section of the script.
class SettingsPage : public QWidget, public cfg::CfgSection {
    Q_OBJECT

public:
    SettingsPage(PageInfo info, QWidget* parent);

    const PageInfo& info() const { return m_info; }
    QString sectionTitle() const override { return m_info.title(); }

    // The room under the header strip, in page coordinates.
    static constexpr QRect kBody{8, 48, 769, 322};

    // The header strip; none until the page is made.
    QWidget* strip() const { return m_strip; }
    // The control of that name; none until the page is made.
    virtual QWidget* control(const QString& name) const = 0;

Q_SIGNALS:
    // A setting changed, by the user or by a command; never while the page is being made.
    void settingChanged();
    // The page was made: its controls exist from now on.
    void built();

protected:
    // The header strip and the emblem.
    void addFrame();
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeStrip();
    void placeEmblem();

    PageInfo m_info;
    QWidget* m_strip = nullptr;
    QWidget* m_emblem = nullptr;
};

} // namespace pages
