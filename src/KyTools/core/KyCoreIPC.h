/*
 * Gives the program one shared object for talking to the media core: callers fetch it through
 * instance(), call setters and getters on it, and connect to its signals. Its members split by
 * where the work is done: a small group belongs to the facade itself and can keep state behind the
 * d pointer, while the large group hands the call to KyCoreHttp. Setters return nothing, so a
 * caller learns of a change from a getter or a signal. Forwarded getters that return a const
 * reference expose an object the facade does not hold; copy the value if it must stay as it was
 * read.
 */
#pragma once

#include "core/KyCoreIPCDef.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <memory>

// The one door through which the pages reach the media core. Almost every member forwards
// to the mirror unchanged (KyCoreIPCForward.cpp); the facade adds the page bookkeeping, the
// AI flags, the recording folder name and a few conversions. Its signals are the media
// core's events for the whole program.
class KyCoreIPC : public QObject
{
    Q_OBJECT
public:
    using SourceType = KyCoreIPCDef::SourceType;
    using MixLayout = KyCoreIPCDef::MixLayout;
    using LogoIndex = KyCoreIPCDef::LogoIndex;
    using VKLayerType = KyCoreIPCDef::VKLayerType;
    using VKMixLayout = KyCoreIPCDef::VKMixLayout;

    // The constructor is private, so outside code gets the object from here and cannot build a
    // second one.
    static KyCoreIPC *instance();
    // Has to be defined out of line: Private is only declared in this header, and unique_ptr needs
    // the complete type at the point where it deletes it.
    ~KyCoreIPC() override;

    // ---- own members (KyCoreIPC.cpp) ----
    void changeParamTab(int index);
    void setLastPageType(const PageType &page);
    // Kept apart from curPageType(), which asks the mirror; this class has a separate setter for
    // each of the two.
    PageType lastPageType() const;
    void resetPageState();
    // There is no getter here for the three AI flags; sgnlAIStateChanged has one bool for each, in
    // the same order, so a listener receives them together.
    void updateAIEnable(bool enable);
    void updateAIVideoEnable(bool enable);
    void updateAIVideoAvailable(bool available);
    // The two overloads differ in where they start: this one takes a JSON description, the static
    // one takes five strings and needs no object. The result suits the dirName argument of
    // startRecord().
    QString recordDirName(const QJsonObject &info) const;
    // The folder name from its parts; "/", "\" and control characters become "_".
    static QString recordDirName(const QString &liveName, const QString &courseName, const QString &teacher,
        const QString &userName, const QString &stamp);
    // Returns a reference to an int, not a copy; assign it to a plain int where a snapshot is
    // wanted.
    const int &coreMqtt() const;
    void setSourceList(const QList<KyCoreIPCDef::SourceRect> &list);
    int mattingBackgroundAlpha() const;
    // Takes the switch and the value in one call, but they are read back separately: the alpha
    // from mattingBackgroundAlpha(), the switch from mattingBackgroundEnable(), which is a
    // forwarder.
    void setMattingBackgroundAlpha(bool enable, int alpha);
    // The reading side is poeState(), which goes to the mirror.
    void enablePOE(const int &mask);

    // ---- forwarders (KyCoreIPCForward.cpp) ----
    // transport and mirror
    void exitUIToEmpty();
    PageType curPageType() const;
    void setCurPageType(const PageType &page);
    const SourceType &muxSource() const;
    const KyCoreIPCDef::LayoutBorder &layoutBorder() const;
    // Keyed by layout, so the list for the layout in use is found by looking up getMixLayout().
    // QHash::value() gives an empty list for a layout without an entry.
    const QHash<MixLayout, QList<SourceType>> &layoutChannels() const;
    int mdSensitivity() const;
    int sensitive() const;
    void setSensitive(int percent);
    int sourceImageConf(const SourceType &type) const;
    // state selects which yes-or-no question is asked, for example State_Ok for Src_View1; it is
    // not the value reported. sgnlSourceStateChanged uses the same pair and adds the bool.
    bool sourceState(const SourceType &type, const KyCoreIPCDef::SourceState &state) const;
    bool wiredStatus(const SourceType &type) const;
    const QJsonObject &sourceLoop() const;
    // audio
    void setSoundAnc(const QString &mode);
    void setSoundInMute(bool mute);
    // minInVolume() and maxInVolume() give the limits for the input volume; the class has no such
    // pair for the output volume.
    void setSoundInVolume(const int &volume);
    void setSoundOutVolume(const int &volume);
    void setSoundParamCore(const QStringList &in, const QStringList &out);
    void setSoundParamYM(const QJsonObject &in, const QJsonObject &out);
    const QJsonObject &soundAnc() const;
    bool soundInMute() const;
    int soundInVolume() const;
    const QJsonObject &soundOutList() const;
    int soundOutVolume() const;
    void soundPair();
    void switchAudioPCM(bool on);
    void testSoundOut(bool start, const QString &name);
    void stopMusic();
    void actCallRing(const bool &start, const int &volume);
    int minInVolume() const;
    int maxInVolume() const;
    // mix canvas
    void alignmentRect(
        const QSize &view, const QRect &rect, QRect &viewRect, QRect &mixRect, const KyCoreIPCDef::MixItem &item) const;
    // Like alignmentRect(), returns nothing and has viewRect and mixRect as non-const references,
    // so the caller must supply two rectangles for the result.
    void alignmentRect2(
        const QSize &view, const QRect &rect, QRect &viewRect, QRect &mixRect, const KyCoreIPCDef::MixItem &item) const;
    // Check type in the result before using data: 0 means no item, and what data identifies
    // depends on the type.
    KyCoreIPCDef::MixItem getMixItem(const QSize &view, const QPoint &point) const;
    QList<KyCoreIPCDef::SourceRect> getMixSourceRectList(const QSize &view) const;
    QList<KyCoreIPCDef::MixItem> movableMixItems(const QSize &view) const;
    void setMixItemRect(const KyCoreIPCDef::MixItem &item, const QSize &view, const QRect &rect);
    void setMixSource(const SourceType &source, const QSize &view, const QPoint &point);
    void sourceMove(bool start, const SourceType &source, int angle, int speed);
    void sourceZoom(bool start, const SourceType &source, bool zoomIn);
    void swapPip();
    // layouts
    MixLayout getMixLayout() const;
    void setMixLayout(const MixLayout &layout);
    void setLayoutBorder(const KyCoreIPCDef::LayoutBorder &border);
    void setLayoutChannels(const MixLayout &layout, const QList<SourceType> &sources);
    // Covers the layouts by key, whereas the userLSet calls below take no layout argument; which
    // user layout they change is settled in the mirror.
    const QHash<MixLayout, KyCoreIPCDef::UserLayout> &userLayoutInfo() const;
    const QPixmap &userLBackground() const;
    bool userLBackgroundVisible() const;
    void userLSetAllDefault();
    void userLSetBackgroundFile(const QString &path);
    void userLSetBackgroundVisible(bool show);
    void userLSetSourceOrder(const QList<SourceType> &sources);
    void userLSetSourceVisible(const SourceType &source, bool show);
    // logos and subtitles
    KyCoreIPCDef::Logo getLogoInfo(const LogoIndex &index) const;
    QPixmap getLogoPixmap(const LogoIndex &index) const;
    bool getLogoVisible(const LogoIndex &index) const;
    void setLogoFile(const LogoIndex &index, const QString &path);
    // The slot is given twice, as the argument and as logo.index, so fill in both with the same
    // value.
    void setLogoInfo(const LogoIndex &index, const KyCoreIPCDef::Logo &logo);
    void setLogoVisible(const LogoIndex &index, bool show);
    QList<KyCoreIPCDef::Subtitle> getSubtitles() const;
    // The slot is named by subtitle.index, so a record taken from getSubtitles() can be edited and
    // passed back without a separate index.
    void setSubtitle(const KyCoreIPCDef::Subtitle &subtitle);
    // opening and ending clips, effect
    KyCoreIPCDef::HeadTail getAutoHeadTail(bool head) const;
    // Needs no head argument, as HeadTail carries its own flag. That flag is true by default, so a
    // record for the ending clip has to clear it.
    void setAutoHeadTail(const KyCoreIPCDef::HeadTail &headTail);
    int getCurHTIndex(bool head) const;
    void setCurrentHT(bool head, int index);
    int currentMateriaIndex() const;
    void setCurrentMateria(int index);
    void insertMateria(bool insert);
    QPixmap getHTPixmap(bool head, int index) const;
    QPixmap htMateriaPixmap(int index) const;
    void setHTFile(bool head, const QString &path);
    void setHTMateriaFile(const QString &path);
    KyCoreIPCDef::EffectData getEffectData() const;
    void setEffect(const KyCoreIPCDef::EffectData &effect);
    // keying
    void applyMattingColor();
    QColor calcMattingColor(const QList<QColor> &samples);
    QColor mattingColor() const;
    KyCoreIPCDef::VKMattingParam mattingParam(bool useDefault) const;
    // param must be supplied even when restoreDefault is true; mattingParam(true) is the call that
    // asks for the defaults.
    void setMattingParam(const KyCoreIPCDef::VKMattingParam &param, bool restoreDefault);
    QRect mattingClipRect(const QRect &area) const;
    void setMattingClipRect(const QRect &area, const QRect &clip);
    bool mattingBackgroundEnable() const;
    bool natureMatting() const;
    void setNatureMatting(bool on);
    void setColorMatting(bool on);
    void updateMattingType();
    VKMixLayout getVKMixLayout() const;
    void setVKMixLayout(const VKMixLayout &layout);
    KyCoreIPCDef::VKMixSource getVKSourceInfo(const VKLayerType &layer) const;
    void setVKMixSource(const VKLayerType &layer, const SourceType &source);
    void setVKMixSourceOnTop(const VKLayerType &layer);
    void setVKMixSourceVisible(const VKLayerType &layer, bool show);
    void setVKMode(const KyCoreIPCDef::VKMode &mode);
    void setVKPicture(const VKLayerType &layer, const QString &path);
    void setVKLayoutDefault();
    const QHash<VKMixLayout, KyCoreIPCDef::VKLayerRects> &vkLayerHash() const;
    // cameras, directing, AI
    bool aiEnable(const PageType &page, const KyCoreIPCDef::AIType &type) const;
    // enable and save are adjacent bools, so the compiler does not notice when they are swapped.
    void enableAI(const PageType &page, const KyCoreIPCDef::AIType &type, const bool &enable, const bool &save);
    bool aiNumberVisible() const;
    void setAINumberVisible(bool on);
    const QJsonArray &voiceSwitchList() const;
    QList<SourceType> getAIStudentList() const;
    const QJsonObject &autoFull() const;
    void setAutoFull(const QJsonObject &obj);
    KyCoreIPCDef::AutoType getAutoSwitchMode() const;
    void setControlMode(KyCoreIPCDef::AutoType mode);
    void changeChannel(const int &chan);
    void applyPreset(int index, int preset);
    void savePreset(int index, int preset);
    void cameraMenuCtrl(int index, int key);
    void setMdSensitivity(int percent);
    int poeState() const;
    void setVoiceSwitch(const QJsonObject &entry);
    void setVoiceSwitchList(const QJsonArray &list);
    void setSourceLoop(const QJsonObject &obj);
    void setSourceSceneMode(const SourceType &index, const int &mode);
    void setSourceTraceEnable(const SourceType &index, bool enable);
    const KyCoreIPCDef::SourceTraceInfo &sourceTraceInfo(const SourceType &index);
    void setWiredStatus(const SourceType &index, bool wired);
    // calls
    KyCoreIPCDef::AcProtocol currentAcProtocol() const;
    void h323AcceptCall();
    bool h323AutoAnswer() const;
    void setH323AutoAnswer(bool on);
    void h323CancelCall();
    const QJsonObject &h323Contacts() const;
    void h323SaveContacts(const QJsonObject &book);
    void h323RejectCall();
    void h323SendCall(const QString &url);
    void h323SetLayout(int view);
    void setH323Layout(const QList<KyCoreIPCDef::H323Layout> &windows);
    void h323StartBfcp();
    void h323StopBfcp();
    void h323StopCall();
    // recording, live, playback
    void startRecord(const QJsonObject &info, const QString &dirName);
    void pauseRecord(bool pause);
    void stopRecord(bool force);
    void startLive(const QJsonObject &info, const QString &urlMain, const QString &urlSub);
    void stopLive();
    void setLiveInfo(const QJsonObject &data);
    const QJsonObject &ftpParam() const;
    void setFtpParam(const QJsonObject &ftp);
    // Returns nothing; connect sgnlPlaybackInfo before calling, so that the information is not
    // missed.
    void getPlaybackInfo();
    void setPlayback(const QRect &rect);
    void stopPlayback();
    QList<SourceType> getRecordSourceList() const;
    void setRecordSourceList(const QList<SourceType> &list);
    void getUIThumbnail(const SourceType &type, const QSize &size);
    void getUsbDiskInfo();

Q_SIGNALS:
    void sgnlMusicPlayStateChanged(int state);
    void sgnlAIStateChanged(bool enable, bool videoEnable, bool videoAvailable);
    void sgnlSoundPairStateChanged(QString state);
    void sgnlLiveModeChanged(int mode);
    // The types in these signals are spelled with their namespace, which matters to string-based
    // connections: they compare the text of the signature.
    void sgnlDiskStateChanged(KyCoreIPCDef::DiskState state, int errorCode);
    void sgnlSoundInPCM(QByteArray data);
    void sgnlH323EventChanged(KyCoreIPCDef::H323Event event, QJsonObject json);
    void sgnlMixItemRectChanged(PageType page, KyCoreIPCDef::MixItem item);
    // Names the page and the group of settings that changed but carries no value, so the listener
    // reads the new one through the matching getter.
    void sgnlParamChanged(PageType page, KyCoreIPCDef::Param param);
    void sgnlParamTabChanged(PageType page, KyCoreIPCDef::Param param);
    void sgnlAIEnableChanged(KyCoreIPCDef::AIType type, bool enable);
    // An emit with one argument sends true as changeAsrState; false has to be written out.
    void sgnlAIVisible(bool drop, bool changeAsrState = true);
    void sgnlUpdataRects(QList<QRect> rects);
    void sgnlUSBDiskInfo(QJsonObject json);
    void sgnlPlaybackInfo(QJsonObject json);
    void sgnlPlaybackStat(QJsonObject json);
    void sgnlUdiskAdd(QJsonObject json);
    void sgnlUdiskDelete(QJsonObject json);
    void sgnlBehaviorUpdate(QJsonObject json);
    void sgnlMattingUpdate();
    // Carries a QImage, which unlike QPixmap can be handled outside the GUI thread. type lets a
    // listener tell the pictures of different sources apart.
    void sgnlThumbnail(KyCoreIPCDef::SourceType type, QImage image);
    void sgnlPixelColor(QColor color);
    void sourceInfoUpdate(KyCoreIPCDef::SourceType st, KyCoreIPCDef::SourceDeviceInfo info);
    void sgnlSourceStateChanged(KyCoreIPCDef::SourceType type, KyCoreIPCDef::SourceState st, bool b);
    void sgnlInVolumeChanged(int value);
    void sgnlSourceRectChanged(QList<KyCoreIPCDef::SourceRect> list);

private:
    KyCoreIPC();
    struct Private;
    std::unique_ptr<Private> d;
};
