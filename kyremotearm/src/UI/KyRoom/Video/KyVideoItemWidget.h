#pragma once

#include "Video/KyVideoItemWidgetForm.h"

#include <QSize>
#include <QVariantMap>
#include <QWidget>

// One tile of the room's video area. It stands where the appliance composes one participant's
// picture under the translucent room window, so it is transparent while there is a picture and
// covers itself only when there is none. Its toggle asks the video area to maximise it.
class KyVideoItemWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyVideoItemWidget(QWidget *parent = nullptr);

    void setData(const QVariantMap &map);
    QVariantMap data() const { return m_entry; }
    QString userId() const;
    void setHasVideo(bool has);
    bool isMaximised() const { return m_maximised; }
    // Sets the toggle; a change of its state reports like a touch.
    void setMaximised(bool maximised);
    void setSecond(bool second) { m_second = second; }
    bool isSecond() const { return m_second; }
    bool isTeacher() const;
    void setFullScreenButtonVisible(bool visible);
    void setContentSize(int w, int h);

    const KyVideoItemWidgetForm &form() const { return m_ui; }

Q_SIGNALS:
    void sigIsFullScreenShow(bool bShow, QString userId, bool second, bool sync);

public Q_SLOTS:
    void slotFullScreenButtonToggle(bool bChecked);

private:
    KyVideoItemWidgetForm m_ui;
    QVariantMap m_entry;
    bool m_maximised = false;
    QSize m_savedSize;
    bool m_second = false;
};
