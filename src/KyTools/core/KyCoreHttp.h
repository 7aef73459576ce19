/*
 * Gives the UI one object through which it commands the media core and reads back what the core
 * last reported. Command methods send a request, parse methods turn answers into the private theme
 * structs, and getters read those structs. Layout and keying state sit in arrays of two, and the
 * page type set with setCurPageType() decides which entry a call works on, so the page has to be
 * set before calls meant for it. Audio, logos, clips, cameras and calls have one copy that serves
 * both productions. Picture downloads run beside this and are tied to the appliance by a
 * generation number.
 */
#pragma once

#include "core/KyCoreIPCDef.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <QTransform>
#include <QUrlQuery>
#include <array>
#include <chrono>

// Only pointers to this type appear below, so files that include this header do not pull in the
// network classes.
class QNetworkReply;
struct KyCoreHttpRoutes;

// The program's copy of the media core's state, and the media core's commands. Requests are
// HTTP-style ("/action/..." paths) tunnelled over the appliance bus and answered later by a
// reply that carries only the path; every reply changes the mirror, whoever asked.
//
// Production-bound state is kept twice and picked by the current page type at the moment of
// the call: record/cross for layouts, matting/crossmatting for keying.
//
// One header; a source file per theme (KyCoreHttpTransport.cpp, KyCoreHttpDispatch.cpp,
// KyCoreHttpAudio.cpp, ...) and the state of each theme in one struct.
class KyCoreHttp : public QObject
{
    Q_OBJECT
public:
    using SourceType = KyCoreIPCDef::SourceType;
    using MixLayout = KyCoreIPCDef::MixLayout;
    using LogoIndex = KyCoreIPCDef::LogoIndex;
    using VKLayerType = KyCoreIPCDef::VKLayerType;
    using VKMixLayout = KyCoreIPCDef::VKMixLayout;
    using ChannelTable = QHash<MixLayout, QList<SourceType>>;
    using UserLayoutTable = QHash<MixLayout, KyCoreIPCDef::UserLayout>;
    using VKLayerRectTable = QHash<VKMixLayout, KyCoreIPCDef::VKLayerRects>;

    // Index of a production copy.
    enum Production { Record = 0, Cross = 1 };
    // Index of a keying flavour.
    enum Flavour { Matting = 0, CrossMatting = 1 };

    // The canvas KyCoreCanvas::live() returns. It is twice the keying canvas in both directions,
    // so a rectangle means nothing without its canvas: a width of 960 is a quarter of this one and
    // half of the keying one.
    static constexpr int canvasWidth = 3840;
    static constexpr int canvasHeight = 2160;
    static constexpr int keyingCanvasWidth = 1920;
    static constexpr int keyingCanvasHeight = 1080;
    static constexpr int pictureTimeoutMs = 15000;
    static constexpr int cameraThrottleMs = 100;
    static constexpr int cameraMenuNudgeMs = 30;
    // On our own scale, which is twice the core's: 120 leaves through inputVolumeToCore() as 60.
    // It is also the value AudioState::maxIn starts with.
    static constexpr int maxInputVolume = 120;
    static constexpr int designPreviewHeight = 627;

    // One set of the core's keying parameters.
    struct VKMattingBlock
    {
        float fHMatteMinLim = 0, fHMatteMaxLim = 0, fHSpillMin = 0, fHSpillMax = 0, fHMax = 0, fHMin = 0;
        float fSMax = 0, fSMin = 0, fVMax = 0, fVMin = 0;
        float fSpillHRange = 0, fSpillHDegree = 0, fSpillSRange = 0, fSpillSDegree = 0;
        float fCleanRange = 0, fCleanDegree = 0, fEnhanceRange = 0, fEnhanceDegree = 0;
        // The one parameter that does not start at zero: a block that nothing has filled yet
        // carries 6 here.
        int nSharpenRange = 6;
        float fSharpenDegree = 0;
        int nMorph = 0;
        int nBlur = 0;
    };

    // The keying settings of one flavour.
    struct VKMatting
    {
        // Colour keying keeps a second block with the defaults beside the user's own; nature
        // keying has just natureUser.
        VKMattingBlock chromaUser;
        VKMattingBlock chromaDefault;
        // A share of the picture from 0 to 1, not pixels; the start value is the whole picture,
        // the same rectangle KyCoreCanvas::usableClip() falls back to. With
        // KyCoreCanvas::clipped(), a clip of 0.25, 0, 0.5, 1 on a 1920x1080 rectangle at the
        // origin gives x 480, width 960 and the full height.
        QRectF chromaClipRect{0, 0, 1, 1};
        bool chromaClip = false;
        // A default QColor is invalid, which is not the same as black: until a colour is stored,
        // isValid() returns false.
        QColor color;
        bool chroma = false;
        bool keyShow = false;
        VKMattingBlock natureUser;
        // Separate from the colour keying clip, so storing a clip for one type leaves the other's
        // as it was.
        QRectF natureClipRect{0, 0, 1, 1};
        bool natureClip = false;
        int keyingActive = 1; // 0 while the keying rectangle is edited: neutral parameters
        int type = 0;         // 0 colour keying, 1 nature keying
    };

    // The constructor is private, so code outside the class and its friend gets at the object
    // through this call.
    static KyCoreHttp *instance();
    void init();

    // ---- transport (KyCoreHttpTransport.cpp) ----
    void get(const QString &api, const QString &appid, const QString &query);
    // The argument order differs from get(), which takes the appid before the query. In get() both
    // are QString, so swapping them compiles and sends the wrong request; here the query has its
    // own type and a swap is rejected.
    void post(const QString &api, const QUrlQuery &query, const QString &appid);
    void upload(const QString &api, const QString &path, const QUrlQuery &query);
    void getAll();
    void getAllImage();
    void exitUIToEmpty();
    void notifyMixItem(const KyCoreIPCDef::MixItem &item);

    // ---- mirror (KyCoreHttpMirror.cpp) ----
    void setCurPageType(const PageType &page);
    PageType curPageType() const;
    void resetPageState();
    const SourceType &muxSource() const;
    const KyCoreIPCDef::LayoutBorder &layoutBorder() const;
    const ChannelTable &layoutChannels() const;
    int mdSensitivity() const;
    void setSensitive(int percent);
    int sensitive() const;
    void setSourceDeviceInfo(const SourceType &type, const KyCoreIPCDef::SourceDeviceInfo &info);
    int sourceImageConf(const SourceType &type) const;
    bool wiredStatus(const SourceType &type) const;
    bool sourceState(const SourceType &type, const KyCoreIPCDef::SourceState &state) const;
    static bool parseSourceState(const QJsonObject &view, const KyCoreIPCDef::SourceState &state);
    const QJsonObject &sourceLoop() const;

    // ---- replies (KyCoreHttpDispatch.cpp) ----
    void parse(const QString &api, const QJsonObject &reply);
    // The core's own "code": non-zero means the request failed and the reply carries no state.
    static bool isErrorReply(const QJsonObject &reply);
    void updateViewStat(const QJsonObject &view);

    // ---- audio (KyCoreHttpAudio.cpp) ----
    void setSoundAnc(const QString &mode);
    void setSoundInMute(bool mute);
    // Takes our doubled scale, so 45 goes out as 22.5. The method does not clamp: the caller keeps
    // the value between minInVolume() and maxInVolume().
    void setSoundInVolume(const int &volume);
    // Unlike the input volume this one is sent as given, without halving.
    void setSoundOutVolume(const int &volume);
    void setSoundParamCore(const QStringList &in, const QStringList &out);
    void setSoundParamYM(const QJsonObject &in, const QJsonObject &out);
    void soundPair();
    void stopMusic();
    void testSoundOut(bool start, const QString &name);
    void actCallRing(const bool &start, const int &volume);
    void switchAudioPCM(bool on);
    // A reference into the mirror, not a snapshot: the next parseSoundParam() changes what it
    // shows. Copy the object to compare old and new.
    const QJsonObject &soundAnc() const;
    const QJsonObject &soundOutList() const;
    int soundInVolume() const;
    int soundOutVolume() const;
    bool soundInMute() const;
    int minInVolume() const;
    int maxInVolume() const;
    // Fills the two objects behind soundAnc() and soundOutList(); it leaves volumes, mute and the
    // volume range alone.
    void parseSoundParam(const QJsonObject &config);
    // The core's input volume runs 0..60 in halves; ours is twice that.
    static QString inputVolumeToCore(int volume);
    static int inputVolumeFromCore(const QJsonValue &coreVolume);

    // ---- mix canvas: mapping and hit tests (KyCoreHttpGeometry.cpp), edits and cameras
    //      (KyCoreHttpCanvasEdit.cpp) ----
    static QRect mapToMix(const QRect &rect, const QSize &view, const QSize &canvas);
    // Goes the opposite way to mapToMix(). Both work in whole pixels, so a round trip through a
    // smaller view cannot keep every position: with a view 960 wide, four columns of the 3840
    // canvas share one view column.
    static QRect mapFromMix(const QRect &rect, const QSize &view, const QSize &canvas);
    static QPoint mapPointToMix(const QPoint &point, const QSize &view, const QSize &canvas);
    QList<KyCoreIPCDef::SourceRect> getMixSourceRectList(const QSize &view) const;
    // The returned item's data may be a number or a word; KyCoreCanvas::itemIndex() reads both,
    // looking a text up in the name table and taking anything else as an integer.
    KyCoreIPCDef::MixItem getMixItem(const QSize &view, const QPoint &point) const;
    QList<KyCoreIPCDef::MixItem> movableMixItems(const QSize &view) const;
    // Results come back through viewRect and mixRect; the mirror stays unchanged, so a caller can
    // try a position before storing it with setMixItemRect().
    void alignmentRect(
        const QSize &view, const QRect &rect, QRect &viewRect, QRect &mixRect, const KyCoreIPCDef::MixItem &item) const;
    void alignmentRect2(
        const QSize &view, const QRect &rect, QRect &viewRect, QRect &mixRect, const KyCoreIPCDef::MixItem &item) const;
    void setMixItemRect(const KyCoreIPCDef::MixItem &item, const QSize &view, const QRect &rect);
    void setMixSource(const SourceType &source, const QSize &view, const QPoint &point);
    void sourceMove(bool start, const SourceType &source, int angle, int speed);
    void sourceZoom(bool start, const SourceType &source, bool zoomIn);
    void swapPip();

    // ---- layouts (KyCoreHttpLayout.cpp) ----
    MixLayout getMixLayout() const;
    void setMixLayout(const MixLayout &layout);
    void setLayoutChannels(const MixLayout &layout, const QList<SourceType> &sources);
    void setLayoutBorder(const KyCoreIPCDef::LayoutBorder &border);
    const UserLayoutTable &userLayoutInfo() const;
    const QPixmap &userLBackground() const;
    bool userLBackgroundVisible() const;
    void userLSetBackgroundVisible(bool show);
    void userLSetBackgroundFile(const QString &path);
    void userLSetAllDefault();
    void userLSetSourceOrder(const QList<SourceType> &sources);
    void userLSetSourceVisible(const SourceType &source, bool show);
    void getCustomLayoutImage(const QString &mode);
    void parseLayoutInfo(const QJsonObject &obj);
    void parseLayoutChannelsInfo(const QJsonObject &obj);
    void parseUserLayoutInfo(const QJsonObject &obj);
    void parseLayoutBorder(const QJsonObject &obj);

    // ---- logos and subtitles (KyCoreHttpLogo.cpp) ----
    KyCoreIPCDef::Logo getLogoInfo(const LogoIndex &index) const;
    bool getLogoVisible(const LogoIndex &index) const;
    // Returned by value, which stays cheap because QPixmap shares its data until one copy is
    // changed.
    QPixmap getLogoPixmap(const LogoIndex &index) const;
    void setLogoVisible(const LogoIndex &index, bool show);
    void setLogoInfo(const LogoIndex &index, const KyCoreIPCDef::Logo &logo);
    void setLogoFile(const LogoIndex &index, const QString &path);
    void getLogoImage(const LogoIndex &index);
    QList<KyCoreIPCDef::Subtitle> getSubtitles() const;
    void setSubtitle(const KyCoreIPCDef::Subtitle &subtitle);
    // A screen height of 0 means the primary screen's.
    static int mapFontToCore(int size, const QTransform &transform, int screenHeight = 0);
    // The way back from mapFontToCore(). Pass the same transform and screen height to both,
    // otherwise the size that returns is not the one that was sent.
    static int mapFontFromCore(int size, const QTransform &transform, int screenHeight = 0);
    void parseLogoInfo(const QJsonObject &obj);
    void parseSubtitleInfo(const QJsonObject &obj);

    // ---- opening and ending clips, transition effect (KyCoreHttpHeadTail.cpp) ----
    KyCoreIPCDef::HeadTail getAutoHeadTail(bool head) const;
    // Takes no head flag, unlike its neighbours, because the struct carries it: HeadTailState
    // starts the opening with true and the ending with false as first member.
    void setAutoHeadTail(const KyCoreIPCDef::HeadTail &headTail);
    int getCurHTIndex(bool head) const;
    void setCurrentHT(bool head, int index);
    int currentMateriaIndex() const;
    void setCurrentMateria(int index);
    void insertMateria(bool insert);
    void setHTFile(bool head, const QString &path);
    void setHTMateriaFile(const QString &path);
    QPixmap getHTPixmap(bool head, int index) const;
    QPixmap htMateriaPixmap(int index) const;
    void getHTImage(const QString &kind, int index);
    void parseHTInfo(const QJsonObject &obj);
    KyCoreIPCDef::EffectData getEffectData() const;
    void setEffect(const KyCoreIPCDef::EffectData &effect);

    // ---- keying (KyCoreHttpKeying.cpp, KyCoreHttpKeyingLayers.cpp) ----
    QColor calcMattingColor(const QList<QColor> &samples);
    void applyMattingColor();
    void setColorMatting(bool on);
    QColor mattingColor() const;
    KyCoreIPCDef::VKMattingParam mattingParam(bool useDefault) const;
    void setMattingParam(const KyCoreIPCDef::VKMattingParam &param, bool restoreDefault);
    void updateMattingType();
    void updateMatting();
    bool natureMatting() const;
    void setNatureMatting(bool on);
    void setMattingClipRect(const QRect &area, const QRect &clip);
    // VKMatting keeps the clip as a share of the picture, so the caller has to supply the area
    // that turns it back into pixels.
    QRect mattingClipRect(const QRect &area) const;
    void setMattingBackgroundAlpha(bool enable, double alpha);
    double mattingBackgroundAlpha() const;
    bool mattingBackgroundEnable() const;
    void setVKLayerRect(const VKLayerType &layer, const QRect &rect);
    void setVKMixSource(const VKLayerType &layer, const SourceType &source);
    void setVKMixSourceOnTop(const VKLayerType &layer);
    void setVKMixSourceVisible(const VKLayerType &layer, bool show);
    void setVKMixLayout(const VKMixLayout &layout);
    VKMixLayout getVKMixLayout() const;
    void setVKLayoutDefault();
    void setVKMode(const KyCoreIPCDef::VKMode &mode);
    KyCoreIPCDef::VKMode vkMode() const;
    void setVKPicture(const VKLayerType &layer, const QString &path);
    void getVKImage(bool background, bool keyingPage);
    KyCoreIPCDef::VKMixSource getVKSourceInfo(const VKLayerType &layer) const;
    const VKLayerRectTable &vkLayerHash() const;
    // The caller names the flavour here, so the result does not depend on the current page as it
    // does with the private flavour().
    const VKMatting &matting(Flavour flavour) const;
    void parseMattingParam(const QJsonObject &obj);
    void parseAutoMattingParam(const QJsonObject &block);
    void parseVKLayerInfo(const QJsonObject &obj);
    void parseVKLogoInfo(const QJsonObject &obj);
    static void mattingToJson(const VKMatting &matting, QJsonObject &json);
    static void mattingFromJson(const QJsonObject &json, VKMatting &matting);
    void saveMatting();
    // Keying page slider values <-> parameters, as the keying page shows them.
    static KyCoreIPCDef::VKMattingParam blockToParam(const VKMattingBlock &block, bool keyShow);
    // A block has no keyShow field, so the flag does not survive this direction: blockToParam()
    // gets it as an extra argument, and here the caller has to store it in VKMatting itself.
    static void paramToBlock(const KyCoreIPCDef::VKMattingParam &param, VKMattingBlock &block);
    // True while a keying request is outstanding / a change waits for it.
    bool mattingSending() const;
    bool mattingUpdated() const;

    // ---- cameras, directing, AI, POE (KyCoreHttpDirecting.cpp) ----
    void applyPreset(int index, int preset);
    void savePreset(int index, int preset);
    void cameraMenuCtrl(int index, int key);
    void setSourceSceneMode(const SourceType &index, const int &mode);
    void setWiredStatus(const SourceType &index, bool wired);
    void changeChannel(const int &chan);
    void setAutoSwitch(KyCoreIPCDef::AutoType mode);
    KyCoreIPCDef::AutoType getAutoSwitchMode() const;
    void setAutoFull(const QJsonObject &obj);
    const QJsonObject &autoFull() const;
    void setVoiceSwitchList(const QJsonArray &list);
    void setVoiceSwitch(const QJsonObject &entry);
    const QJsonArray &voiceSwitchList() const;
    void setSourceLoop(const QJsonObject &obj);
    void setSourceTraceEnable(const SourceType &index, bool enable);
    const KyCoreIPCDef::SourceTraceInfo &sourceTraceInfo(const SourceType &index);
    void setMdSensitivity(int percent);
    bool aiEnable(const PageType &page, const KyCoreIPCDef::AIType &type) const;
    void enableAI(const PageType &page, const KyCoreIPCDef::AIType &type, const bool &enable, const bool &save);
    QList<SourceType> getAIStudentList() const;
    bool aiNumberVisible() const;
    void setAINumberVisible(bool on);
    void enablePOE(const int &mask, bool save);
    int poeState() const;
    // Motion sensitivity: percent 0..100 <-> the core's 50..1000000.
    static int mdSensitivityToCore(int percent);
    // The core's range is far finer than 101 percent steps, so many core values share one percent.
    // Reading a value and sending it back can therefore change it slightly.
    static int mdSensitivityFromCore(int value);

    // ---- calls (KyCoreHttpCall.cpp) ----
    void h323SendCall(const QString &url);
    void h323CancelCall();
    void h323AcceptCall();
    void h323RejectCall();
    void h323StopCall();
    void h323StartBfcp();
    void h323StopBfcp();
    void h323SetLayout(int view);
    void setH323Layout(const QList<KyCoreIPCDef::H323Layout> &windows);
    const QJsonObject &h323Contacts() const;
    void h323SaveContacts(const QJsonObject &book);
    void setContacts(const QString &protocol, const QJsonObject &book);
    KyCoreIPCDef::AcProtocol currentAcProtocol() const;
    void getCoreParam();
    bool h323AutoAnswer() const;
    void setH323AutoAnswer(bool on);

    // ---- recording, live, playback, core parameters (KyCoreHttpRecord.cpp) ----
    void startRecord(const QJsonObject &info, const QString &dirName);
    void pauseRecord(bool pause);
    void stopRecord(bool force);
    void startLive(const QJsonObject &info, const QString &urlMain, const QString &urlSub);
    void stopLive();
    void setLiveInfo(const QJsonObject &data);
    // Takes a non-const reference: a temporary cannot be passed, and the caller's object may come
    // back changed. Pass a copy if the original is still needed.
    void setCoreParam(QJsonObject &data);
    void setFtpParam(const QJsonObject &ftp);
    const QJsonObject &ftpParam() const;
    void setPlayback(const QRect &rect);
    void stopPlayback();
    void setRecordSourceList(const QList<SourceType> &list);
    QList<SourceType> getRecordSourceList() const;
    void getPlaybackInfo();
    void getUsbDiskInfo();
    void getUIThumbnail(const SourceType &type, const QSize &size);

public Q_SLOTS:
    void onMqttRecv(int target, const QJsonObject &json);

private:
    // Opens the private parse methods and state to that struct, so changing a private signature
    // here can break it as well.
    friend struct KyCoreHttpRoutes;
    KyCoreHttp();

    // Which copy the current page type selects.
    Production liveProduction() const;   // record on the live page, else cross
    // Agrees with liveProduction() on the live page (record) and the activity page (cross) but not
    // elsewhere: on a keying page liveProduction() gives cross and this gives record. The two are
    // not interchangeable as an index into m_layout.
    Production borderProduction() const; // cross on the activity page, else record
    // This test looks at the keying page alone, so the live page and the activity page both use
    // the crossmatting entry.
    Flavour flavour() const;             // matting on the keying page, else crossmatting
    bool isKeyingPage() const;
    QSize pageCanvas() const;
    QString appId() const;
    // The default is Undefined rather than null, which lets the method tell a command without data
    // from one whose data is null.
    void sendTyped(const QString &type, const QString &cmd, const QJsonValue &data = QJsonValue::Undefined);
    void emitParam(KyCoreIPCDef::Param param);
    void emitParam(PageType page, KyCoreIPCDef::Param param);

    // Picture fetches carry the generation of the appliance they were asked of.
    enum class Picture { Logo, HeadTail, Keying, LayoutBackground };
    // One path serves four kinds of picture whose keys differ, a LogoIndex for logos and an int
    // for clips, so the key travels as a QVariant to onPictureReply().
    void fetchPicture(Picture kind, const QString &fileName, const QVariant &slot);
    // The slot comes by value because the reply arrives after the function that asked has
    // returned. The generation tells which appliance the picture belongs to; it has to match
    // m_generation before the picture may enter the mirror.
    void onPictureReply(QNetworkReply *reply, Picture kind, QVariant slot, quint64 generation);
    // Aborting a QNetworkReply also emits its finished signal, so connected handlers can run while
    // this call is still going on. Keep that in mind when walking m_pictureReplies here.
    void abortPictures();

    void parseParamGet(const QJsonObject &values);
    void parseParamSet(const QJsonObject &data);
    void parseContacts(const QString &cmd, const QJsonObject &data);
    void updateAIFlags(const QJsonObject &flags);
    void updateLogoPosition(const QJsonObject &pos);
    void storeFtp(const QJsonObject &ftp);
    void updateMattingColor();
    void updateMattingNature();
    void onDeviceOnline(bool online);
    // The parameters are a list of pairs rather than a hash, so their order is kept.
    void sendCamera(
        const SourceType &index, const QString &cmd, const QList<QPair<QString, QString>> &paras, const QString &appid);
    // The url defaults to empty because of the call commands above only h323SendCall() takes an
    // address.
    void postCall(const QString &act, const QString &url = QString());

    // Held twice in m_layout, indexed by Production. The border is part of it but has its own
    // choice of entry, borderProduction().
    struct LayoutState
    {
        MixLayout mixLayout = KyCoreIPCDef::Mix_1;
        SourceType muxSource = KyCoreIPCDef::Src_View0;
        // A list keeps its order and may name a source twice; pipRects holds at most one rectangle
        // for a source.
        QList<KyCoreIPCDef::SourceRect> layoutRects;
        QHash<SourceType, QRect> pipRects;
        ChannelTable channels;
        UserLayoutTable userLayoutItems;
        KyCoreIPCDef::LayoutBorder border;
        // Visibility is kept apart from the picture, so hiding the background does not require
        // dropping the pixmap.
        bool backgroundVisible = false;
        QPixmap background;
    };
    struct SourceStateTable
    {
        QHash<SourceType, QJsonObject> viewStates;
        QHash<SourceType, KyCoreIPCDef::SourceDeviceInfo> deviceInfo;
        QHash<SourceType, KyCoreIPCDef::SourceTraceInfo> trace;
        // Indexed 0 to 3 in the order given at the end of the line, not by Production: this struct
        // exists once, and the lists are told apart by page.
        std::array<QList<SourceType>, 4> recordSources; // live, activity, keying, keying 2
    };
    // Parallel hashes with the same key, because settings, visibility, position and picture can
    // arrive separately. A logo may be present in one and absent from another, so a lookup must
    // allow for a missing entry.
    struct LogoState
    {
        QHash<LogoIndex, KyCoreIPCDef::Logo> info;
        QHash<LogoIndex, bool> visible;
        QHash<LogoIndex, QRect> rects;
        QHash<LogoIndex, QPixmap> pixmaps;
        // Captions are keyed by plain number, logos by LogoIndex. Keep the number the same in
        // subtitles and subtitleRects, since it is what ties a caption to its rectangle.
        QHash<int, KyCoreIPCDef::Subtitle> subtitles;
        QHash<int, QRect> subtitleRects;
    };
    struct HeadTailState
    {
        // The first member matches the head argument used by the methods above: true for the
        // opening, false for the ending.
        KyCoreIPCDef::HeadTail opening{true, 0, false};
        KyCoreIPCDef::HeadTail ending{false, 0, false};
        int openingIndex = 0;
        int endingIndex = 0;
        int materiaIndex = 0;
        QHash<int, QPixmap> openingPixmaps;
        QHash<int, QPixmap> endingPixmaps;
        QHash<int, QPixmap> materiaPixmaps;
        KyCoreIPCDef::EffectData effect;
    };
    // Held twice in m_keying, indexed by Flavour, so layout, mode, sources and rectangles are
    // separate for the two flavours as well as the keying parameters.
    struct KeyingState
    {
        VKMatting matting;
        bool alphaEnable = false;
        double alpha = 0;
        VKMixLayout layout = KyCoreIPCDef::VKLayout_Compose1;
        KyCoreIPCDef::VKMode mode = KyCoreIPCDef::VKMode_Normal;
        QHash<VKLayerType, KyCoreIPCDef::VKMixSource> sources;
        QHash<VKLayerType, QRect> layerRects;
        QHash<VKLayerType, QRect> editableRects;
        // Keyed by layout first and so able to hold positions for several layouts at once;
        // layerRects and editableRects are keyed by layer alone and hold one rectangle for each.
        VKLayerRectTable positions;
    };
    // A single flag, not a queue: ten slider moves during one outstanding request leave the same
    // one mark, and what remains to be sent is the latest settings. There is one throttle for both
    // flavours.
    struct KeyingThrottle
    {
        bool updated = false;
        bool sending = false;
        KyCoreIPCDef::VKLayerRects saved;
    };
    struct AudioState
    {
        QJsonObject in;
        QJsonObject out;
        int inVolume = 0;
        int outVolume = 0;
        bool inMute = false;
        int minIn = 0;
        // Starts at full scale, so the range reads 0 to 120 until another limit is stored.
        int maxIn = maxInputVolume;
    };
    struct DirectingState
    {
        // Both entries are written out because an omitted second one would become zero, whatever
        // Auto_Manual is.
        std::array<KyCoreIPCDef::AutoType, 2> switchMode{KyCoreIPCDef::Auto_Manual, KyCoreIPCDef::Auto_Manual};
        QJsonObject autoFull;
        QJsonArray voiceSwitch;
        QJsonObject sourceLoop;
        // A different setting from sensitive below, although both setters take a percentage; this
        // is the one that mdSensitivityToCore() converts.
        int mdSensitivity = 100;
        int sensitive = 20;
        // Keyed by type alone: the page that aiEnable() and enableAI() take is not part of the
        // key, so the flags are not stored per page.
        QHash<KyCoreIPCDef::AIType, bool> ai;
        QList<SourceType> aiSources;
        bool aiNumber = false;
        int poe = 0;
        // Shared by all cameras; steady clock so that a clock change neither drops moves
        // nor delays the stop.
        std::chrono::steady_clock::time_point lastMoveStart{};
        // Separate from lastMoveStart, so a zoom is not held back by a move that has just begun.
        std::chrono::steady_clock::time_point lastZoomStart{};
    };
    struct CallState
    {
        KyCoreIPCDef::AcProtocol protocol = KyCoreIPCDef::Ac_None;
        QJsonObject h323Contacts;
        QJsonObject sipContacts;
        bool autoAnswer = false;
    };

    PageType m_curPageType = Page_Home;
    // 64 bits wide, so counting up will not bring an old number round again while a late reply
    // still carries it.
    quint64 m_generation = 1;
    // Picture requests not yet answered; a new appliance aborts them, so that none still
    // waiting to leave reaches the appliance that was left.
    QList<QPointer<QNetworkReply>> m_pictureReplies;
    QTransform m_canvasTransform;
    // Index with liveProduction() or borderProduction(); std::array does not check the index in
    // operator[].
    std::array<LayoutState, 2> m_layout;
    SourceStateTable m_sources;
    LogoState m_logo;
    HeadTailState m_headTail;
    // Index with flavour(), not with a Production. Both enums are unscoped and convert to int, so
    // the wrong one compiles and silently picks an entry by the wrong page rule.
    std::array<KeyingState, 2> m_keying;
    KeyingThrottle m_keyingThrottle;
    AudioState m_audio;
    DirectingState m_directing;
    CallState m_call;
    QJsonObject m_ftp;
};
