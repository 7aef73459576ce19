/*
 * Declares the widget through which a user works one camera source, with the child widgets kept
 * apart in a form structure that the pane owns. Data goes in through the setters, which the
 * hosting page calls with modes, names, states and preset numbers, and user actions come out
 * through the signals. Between the two the pane keeps the automatic mode, the sources that go with
 * it, and pointers to a mask and a popup.
 */
#pragma once

#include "core/KyCoreIPCDef.h"

#include <QList>
#include <QPair>
#include <QWidget>
#include <memory>

class KyCamCtrlPopup;
class KyLiveMaskLayer;
class QPushButton;
struct KyCameraPaneForm;

// Camera panel of the control bars: source choice, presets, sensitivity, pan, tilt and zoom,
// and the camera's remote control as a third page. It sends nothing itself: every action
// leaves as a signal that the hosting page connects to the facade and the controller.
class KyCameraPane : public QWidget
{
    Q_OBJECT
public:
    using SourceType = KyCoreIPCDef::SourceType;

    explicit KyCameraPane(QWidget *parent = nullptr);
    // Declared here and defined where KyCameraPaneForm is complete: this header only
    // forward-declares the form, and unique_ptr cannot delete an incomplete type.
    ~KyCameraPane() override;

    void init();
    SourceType currentSourceType() const;
    void setAutoType(const KyCoreIPCDef::AutoType &mode, const QList<SourceType> &sources);
    void setPresetState(const int &sensitivity, const int &setIndex, const int &callIndex, const bool &alt);
    void setCurrentSource(const PageType &page, const SourceType &type);
    void clickSourceButton(const SourceType &type);
    void setChannelNames(QList<QPair<SourceType, QString>> names);
    void setSourceState(const SourceType &type, const KyCoreIPCDef::SourceState &state, bool on);
    void setPositionPageShown(const bool &shown);
    void setSensitivity(const int &value);
    void hideBrightnessButton();
    void setSettingVisible(const bool &visible);

    // Panel scene-mode button id (1 to 4) to the camera's scene mode.
    static int sceneModeOfId(int id);
    int currentPage() const;
    KyLiveMaskLayer *maskLayer() const { return m_mask; }
    KyCamCtrlPopup *ctrlPopup() const { return m_popup; }

Q_SIGNALS:
    // The signals spell KyCoreIPCDef::SourceType in full although the class has an alias, because
    // moc records argument types as text, and string-based connections and queued delivery look
    // them up by that text.
    void sigSetting(KyCoreIPCDef::SourceType type);
    void sigSourceZoom(bool start, KyCoreIPCDef::SourceType type, bool in);
    void sigSensitiveChanged(int value);
    void sigSendCameraControl(int setIndex, int callIndex, bool alt);
    void sigSourceMove(bool start, KyCoreIPCDef::SourceType type, int angle, int speed);
    void sigCurrentSourceTypeChanged(KyCoreIPCDef::SourceType type);
    void sigNotifyCurrentSourceTypeChanged(KyCoreIPCDef::SourceType type);
    void sigSavePosition(KyCoreIPCDef::SourceType st, int index);
    void sigApplyPosition(KyCoreIPCDef::SourceType st, int index);
    void sigShowBrightNessSlider(QRect rect);
    void sigCameraSourceSceneModelChanged(KyCoreIPCDef::SourceType type, int mode);
    void sigCameraMenuCtrlChanged(KyCoreIPCDef::SourceType type, int id);

public Q_SLOTS:
    void slotPositionIndexBtnClicked();
    void slotSavePositionBtnClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateControlMode(SourceType type);
    // The form makes the preset buttons exclusive and checks number 1 at the start, so one button
    // can stand for the whole group.
    QPushButton *checkedPreset() const;
    QPushButton *sourceButton(SourceType type) const;
    void setNotSave(QPushButton *button, bool value);
    void emitCameraControl();
    void connectForm();

    std::unique_ptr<KyCameraPaneForm> ui;
    KyLiveMaskLayer *m_mask = nullptr;
    int m_autoType = 0;
    QList<SourceType> m_autoSources;
    KyCamCtrlPopup *m_popup = nullptr;
};
