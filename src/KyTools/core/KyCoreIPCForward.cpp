/*
 * Carries the facade's calls over to the media-core mirror. Each body fetches
 * KyCoreHttp::instance(), passes the arguments in the order received and returns the answer as it
 * comes. Nothing is checked, clamped, cached or emitted on the way, and the facade's own d pointer
 * is not used, so ranges, missing entries and failures are decided by the mirror. The pointer from
 * instance() is used without a null test, so the mirror has to be available whenever one of these
 * members is called.
 */
#include "core/KyCoreHttp.h"
#include "core/KyCoreIPC.h"

// Each member forwards to the mirror unchanged.

using namespace KyCoreIPCDef;

void KyCoreIPC::exitUIToEmpty()
{
    KyCoreHttp::instance()->exitUIToEmpty();
}

// Returned by value, so a page the caller has stored does not follow later changes and has to be
// read again.
PageType KyCoreIPC::curPageType() const
{
    return KyCoreHttp::instance()->curPageType();
}

// Does not touch the facade's lastPageType(); that one is written through setLastPageType().
void KyCoreIPC::setCurPageType(const PageType &page)
{
    KyCoreHttp::instance()->setCurPageType(page);
}

// The class aliases name the same types as KyCoreIPCDef, so no conversion takes place and the
// reference passes straight through. The mirror's function must go on returning a reference: if it
// returned by value, this one would refer to a temporary that is already gone.
const KyCoreIPC::SourceType &KyCoreIPC::muxSource() const
{
    return KyCoreHttp::instance()->muxSource();
}

const KyCoreIPCDef::LayoutBorder &KyCoreIPC::layoutBorder() const
{
    return KyCoreHttp::instance()->layoutBorder();
}

// Refers to the mirror's own hash. A caller that loops over it and calls setLayoutChannels() on
// the way should loop over a copy, as the setter goes to the same mirror.
const QHash<KyCoreIPC::MixLayout, QList<KyCoreIPC::SourceType>> &KyCoreIPC::layoutChannels() const
{
    return KyCoreHttp::instance()->layoutChannels();
}

int KyCoreIPC::mdSensitivity() const
{
    return KyCoreHttp::instance()->mdSensitivity();
}

int KyCoreIPC::sensitive() const
{
    return KyCoreHttp::instance()->sensitive();
}

// The percentage goes on as given, so 150 reaches the mirror as 150. setMdSensitivity() is a
// separate setting with its own getter.
void KyCoreIPC::setSensitive(int percent)
{
    KyCoreHttp::instance()->setSensitive(percent);
}

int KyCoreIPC::sourceImageConf(const SourceType &type) const
{
    return KyCoreHttp::instance()->sourceImageConf(type);
}

bool KyCoreIPC::sourceState(const SourceType &type, const KyCoreIPCDef::SourceState &state) const
{
    return KyCoreHttp::instance()->sourceState(type, state);
}

bool KyCoreIPC::wiredStatus(const SourceType &type) const
{
    return KyCoreHttp::instance()->wiredStatus(type);
}

const QJsonObject &KyCoreIPC::sourceLoop() const
{
    return KyCoreHttp::instance()->sourceLoop();
}

// Takes a mode string, while the getter soundAnc() returns a JSON object, so what was read cannot
// be handed back as it is.
void KyCoreIPC::setSoundAnc(const QString &mode)
{
    KyCoreHttp::instance()->setSoundAnc(mode);
}

void KyCoreIPC::setSoundInMute(bool mute)
{
    KyCoreHttp::instance()->setSoundInMute(mute);
}

// The limits from minInVolume() and maxInVolume() are not applied here; a caller with a slider
// sets its range from them.
void KyCoreIPC::setSoundInVolume(const int &volume)
{
    KyCoreHttp::instance()->setSoundInVolume(volume);
}

void KyCoreIPC::setSoundOutVolume(const int &volume)
{
    KyCoreHttp::instance()->setSoundOutVolume(volume);
}

// Input comes first and output second, both of the same type, so swapped arguments still compile.
// setSoundParamYM() keeps that order but takes JSON objects.
void KyCoreIPC::setSoundParamCore(const QStringList &in, const QStringList &out)
{
    KyCoreHttp::instance()->setSoundParamCore(in, out);
}

void KyCoreIPC::setSoundParamYM(const QJsonObject &in, const QJsonObject &out)
{
    KyCoreHttp::instance()->setSoundParamYM(in, out);
}

const QJsonObject &KyCoreIPC::soundAnc() const
{
    return KyCoreHttp::instance()->soundAnc();
}

bool KyCoreIPC::soundInMute() const
{
    return KyCoreHttp::instance()->soundInMute();
}

int KyCoreIPC::soundInVolume() const
{
    return KyCoreHttp::instance()->soundInVolume();
}

const QJsonObject &KyCoreIPC::soundOutList() const
{
    return KyCoreHttp::instance()->soundOutList();
}

int KyCoreIPC::soundOutVolume() const
{
    return KyCoreHttp::instance()->soundOutVolume();
}

void KyCoreIPC::soundPair()
{
    KyCoreHttp::instance()->soundPair();
}

void KyCoreIPC::switchAudioPCM(bool on)
{
    KyCoreHttp::instance()->switchAudioPCM(on);
}

// One call both starts and stops the test, so name has to be passed when stopping as well.
void KyCoreIPC::testSoundOut(bool start, const QString &name)
{
    KyCoreHttp::instance()->testSoundOut(start, name);
}

void KyCoreIPC::stopMusic()
{
    KyCoreHttp::instance()->stopMusic();
}

// Follows the same pattern of one call for start and stop; volume is a required argument in both
// cases.
void KyCoreIPC::actCallRing(const bool &start, const int &volume)
{
    KyCoreHttp::instance()->actCallRing(start, volume);
}

int KyCoreIPC::minInVolume() const
{
    return KyCoreHttp::instance()->minInVolume();
}

int KyCoreIPC::maxInVolume() const
{
    return KyCoreHttp::instance()->maxInVolume();
}

void KyCoreIPC::alignmentRect(
    const QSize &view, const QRect &rect, QRect &viewRect, QRect &mixRect, const KyCoreIPCDef::MixItem &item) const
{
    KyCoreHttp::instance()->alignmentRect(view, rect, viewRect, mixRect, item);
}

// Has the same parameter list as alignmentRect(), so calling the wrong one of the two compiles
// without a warning.
void KyCoreIPC::alignmentRect2(
    const QSize &view, const QRect &rect, QRect &viewRect, QRect &mixRect, const KyCoreIPCDef::MixItem &item) const
{
    KyCoreHttp::instance()->alignmentRect2(view, rect, viewRect, mixRect, item);
}

KyCoreIPCDef::MixItem KyCoreIPC::getMixItem(const QSize &view, const QPoint &point) const
{
    return KyCoreHttp::instance()->getMixItem(view, point);
}

QList<KyCoreIPCDef::SourceRect> KyCoreIPC::getMixSourceRectList(const QSize &view) const
{
    return KyCoreHttp::instance()->getMixSourceRectList(view);
}

QList<KyCoreIPCDef::MixItem> KyCoreIPC::movableMixItems(const QSize &view) const
{
    return KyCoreHttp::instance()->movableMixItems(view);
}

// The view size goes along with the rectangle, so rect must belong to the view whose size is
// passed.
void KyCoreIPC::setMixItemRect(const KyCoreIPCDef::MixItem &item, const QSize &view, const QRect &rect)
{
    KyCoreHttp::instance()->setMixItemRect(item, view, rect);
}

// The target is given by a point in a view and not by a window number; getMixItem() takes the same
// view and point to ask what lies there.
void KyCoreIPC::setMixSource(const SourceType &source, const QSize &view, const QPoint &point)
{
    KyCoreHttp::instance()->setMixSource(source, view, point);
}

// A movement is bracketed by two calls, start true and later start false. angle and speed are
// required in both. sourceZoom() works the same way with a direction flag.
void KyCoreIPC::sourceMove(bool start, const SourceType &source, int angle, int speed)
{
    KyCoreHttp::instance()->sourceMove(start, source, angle, speed);
}

void KyCoreIPC::sourceZoom(bool start, const SourceType &source, bool zoomIn)
{
    KyCoreHttp::instance()->sourceZoom(start, source, zoomIn);
}

void KyCoreIPC::swapPip()
{
    KyCoreHttp::instance()->swapPip();
}

KyCoreIPC::MixLayout KyCoreIPC::getMixLayout() const
{
    return KyCoreHttp::instance()->getMixLayout();
}

void KyCoreIPC::setMixLayout(const MixLayout &layout)
{
    KyCoreHttp::instance()->setMixLayout(layout);
}

void KyCoreIPC::setLayoutBorder(const KyCoreIPCDef::LayoutBorder &border)
{
    KyCoreHttp::instance()->setLayoutBorder(border);
}

// Names the layout explicitly, so it need not be the one shown; choosing the shown layout is the
// task of setMixLayout().
void KyCoreIPC::setLayoutChannels(const MixLayout &layout, const QList<SourceType> &sources)
{
    KyCoreHttp::instance()->setLayoutChannels(layout, sources);
}

const QHash<KyCoreIPC::MixLayout, KyCoreIPCDef::UserLayout> &KyCoreIPC::userLayoutInfo() const
{
    return KyCoreHttp::instance()->userLayoutInfo();
}

// A reference to the mirror's pixmap. Copying a QPixmap is cheap because the data is shared, so
// keep a copy and not the reference.
const QPixmap &KyCoreIPC::userLBackground() const
{
    return KyCoreHttp::instance()->userLBackground();
}

bool KyCoreIPC::userLBackgroundVisible() const
{
    return KyCoreHttp::instance()->userLBackgroundVisible();
}

void KyCoreIPC::userLSetAllDefault()
{
    KyCoreHttp::instance()->userLSetAllDefault();
}

void KyCoreIPC::userLSetBackgroundFile(const QString &path)
{
    KyCoreHttp::instance()->userLSetBackgroundFile(path);
}

void KyCoreIPC::userLSetBackgroundVisible(bool show)
{
    KyCoreHttp::instance()->userLSetBackgroundVisible(show);
}

// Takes the whole list of sources, so a change of one position is made by passing the complete new
// order.
void KyCoreIPC::userLSetSourceOrder(const QList<SourceType> &sources)
{
    KyCoreHttp::instance()->userLSetSourceOrder(sources);
}

void KyCoreIPC::userLSetSourceVisible(const SourceType &source, bool show)
{
    KyCoreHttp::instance()->userLSetSourceVisible(source, show);
}

KyCoreIPCDef::Logo KyCoreIPC::getLogoInfo(const LogoIndex &index) const
{
    return KyCoreHttp::instance()->getLogoInfo(index);
}

QPixmap KyCoreIPC::getLogoPixmap(const LogoIndex &index) const
{
    return KyCoreHttp::instance()->getLogoPixmap(index);
}

bool KyCoreIPC::getLogoVisible(const LogoIndex &index) const
{
    return KyCoreHttp::instance()->getLogoVisible(index);
}

void KyCoreIPC::setLogoFile(const LogoIndex &index, const QString &path)
{
    KyCoreHttp::instance()->setLogoFile(index, path);
}

// Passes both index and logo.index on without comparing them; with Logo_1 (2) as argument and 3 in
// the record, the mirror receives both numbers.
void KyCoreIPC::setLogoInfo(const LogoIndex &index, const KyCoreIPCDef::Logo &logo)
{
    KyCoreHttp::instance()->setLogoInfo(index, logo);
}

void KyCoreIPC::setLogoVisible(const LogoIndex &index, bool show)
{
    KyCoreHttp::instance()->setLogoVisible(index, show);
}

// The list is a copy; editing an entry has no effect until it goes back through setSubtitle().
QList<KyCoreIPCDef::Subtitle> KyCoreIPC::getSubtitles() const
{
    return KyCoreHttp::instance()->getSubtitles();
}

void KyCoreIPC::setSubtitle(const KyCoreIPCDef::Subtitle &subtitle)
{
    KyCoreHttp::instance()->setSubtitle(subtitle);
}

KyCoreIPCDef::HeadTail KyCoreIPC::getAutoHeadTail(bool head) const
{
    return KyCoreHttp::instance()->getAutoHeadTail(head);
}

void KyCoreIPC::setAutoHeadTail(const KyCoreIPCDef::HeadTail &headTail)
{
    KyCoreHttp::instance()->setAutoHeadTail(headTail);
}

// The reading side of setCurrentHT(), in spite of the different name; both use the head flag to
// choose between the opening and the ending clip.
int KyCoreIPC::getCurHTIndex(bool head) const
{
    return KyCoreHttp::instance()->getCurHTIndex(head);
}

void KyCoreIPC::setCurrentHT(bool head, int index)
{
    KyCoreHttp::instance()->setCurrentHT(head, index);
}

int KyCoreIPC::currentMateriaIndex() const
{
    return KyCoreHttp::instance()->currentMateriaIndex();
}

void KyCoreIPC::setCurrentMateria(int index)
{
    KyCoreHttp::instance()->setCurrentMateria(index);
}

void KyCoreIPC::insertMateria(bool insert)
{
    KyCoreHttp::instance()->insertMateria(insert);
}

// Takes an index, so pictures of clips other than the current one can be fetched as well; use
// getCurHTIndex() for the current one.
QPixmap KyCoreIPC::getHTPixmap(bool head, int index) const
{
    return KyCoreHttp::instance()->getHTPixmap(head, index);
}

QPixmap KyCoreIPC::htMateriaPixmap(int index) const
{
    return KyCoreHttp::instance()->htMateriaPixmap(index);
}

void KyCoreIPC::setHTFile(bool head, const QString &path)
{
    KyCoreHttp::instance()->setHTFile(head, path);
}

void KyCoreIPC::setHTMateriaFile(const QString &path)
{
    KyCoreHttp::instance()->setHTMateriaFile(path);
}

KyCoreIPCDef::EffectData KyCoreIPC::getEffectData() const
{
    return KyCoreHttp::instance()->getEffectData();
}

void KyCoreIPC::setEffect(const KyCoreIPCDef::EffectData &effect)
{
    KyCoreHttp::instance()->setEffect(effect);
}

// Takes no colour, so it works with what the mirror already holds. A colour that the caller has
// merely stored has no influence on it.
void KyCoreIPC::applyMattingColor()
{
    KyCoreHttp::instance()->applyMattingColor();
}

// An empty sample list is passed on too. Check isValid() on the result before showing it as a
// colour.
QColor KyCoreIPC::calcMattingColor(const QList<QColor> &samples)
{
    return KyCoreHttp::instance()->calcMattingColor(samples);
}

QColor KyCoreIPC::mattingColor() const
{
    return KyCoreHttp::instance()->mattingColor();
}

KyCoreIPCDef::VKMattingParam KyCoreIPC::mattingParam(bool useDefault) const
{
    return KyCoreHttp::instance()->mattingParam(useDefault);
}

void KyCoreIPC::setMattingParam(const KyCoreIPCDef::VKMattingParam &param, bool restoreDefault)
{
    KyCoreHttp::instance()->setMattingParam(param, restoreDefault);
}

QRect KyCoreIPC::mattingClipRect(const QRect &area) const
{
    return KyCoreHttp::instance()->mattingClipRect(area);
}

void KyCoreIPC::setMattingClipRect(const QRect &area, const QRect &clip)
{
    KyCoreHttp::instance()->setMattingClipRect(area, clip);
}

// Only the on/off part comes from the mirror here; mattingBackgroundAlpha() is one of the facade's
// own members.
bool KyCoreIPC::mattingBackgroundEnable() const
{
    return KyCoreHttp::instance()->mattingBackgroundEnable();
}

bool KyCoreIPC::natureMatting() const
{
    return KyCoreHttp::instance()->natureMatting();
}

// Does not switch colour matting off here; setColorMatting() is a separate call. Of the two
// settings only this one can be read back through the facade, with natureMatting().
void KyCoreIPC::setNatureMatting(bool on)
{
    KyCoreHttp::instance()->setNatureMatting(on);
}

void KyCoreIPC::setColorMatting(bool on)
{
    KyCoreHttp::instance()->setColorMatting(on);
}

void KyCoreIPC::updateMattingType()
{
    KyCoreHttp::instance()->updateMattingType();
}

KyCoreIPC::VKMixLayout KyCoreIPC::getVKMixLayout() const
{
    return KyCoreHttp::instance()->getVKMixLayout();
}

// The argument is not tested, so a number cast from the gap between VKLayout_Compose6 (5) and
// VKLayout_User1 (10) would go through as it is.
void KyCoreIPC::setVKMixLayout(const VKMixLayout &layout)
{
    KyCoreHttp::instance()->setVKMixLayout(layout);
}

// Returns a copy with source, picture and flags together; changes are made through the separate
// setters for source, picture, visibility and top.
KyCoreIPCDef::VKMixSource KyCoreIPC::getVKSourceInfo(const VKLayerType &layer) const
{
    return KyCoreHttp::instance()->getVKSourceInfo(layer);
}

void KyCoreIPC::setVKMixSource(const VKLayerType &layer, const SourceType &source)
{
    KyCoreHttp::instance()->setVKMixSource(layer, source);
}

// Has no on/off flag: it names the layer to put on top, and the way to undo that is to name
// another one.
void KyCoreIPC::setVKMixSourceOnTop(const VKLayerType &layer)
{
    KyCoreHttp::instance()->setVKMixSourceOnTop(layer);
}

void KyCoreIPC::setVKMixSourceVisible(const VKLayerType &layer, bool show)
{
    KyCoreHttp::instance()->setVKMixSourceVisible(layer, show);
}

void KyCoreIPC::setVKMode(const KyCoreIPCDef::VKMode &mode)
{
    KyCoreHttp::instance()->setVKMode(mode);
}

void KyCoreIPC::setVKPicture(const VKLayerType &layer, const QString &path)
{
    KyCoreHttp::instance()->setVKPicture(layer, path);
}

void KyCoreIPC::setVKLayoutDefault()
{
    KyCoreHttp::instance()->setVKLayoutDefault();
}

const QHash<KyCoreIPC::VKMixLayout, KyCoreIPCDef::VKLayerRects> &KyCoreIPC::vkLayerHash() const
{
    return KyCoreHttp::instance()->vkLayerHash();
}

bool KyCoreIPC::aiEnable(const PageType &page, const KyCoreIPCDef::AIType &type) const
{
    return KyCoreHttp::instance()->aiEnable(page, type);
}

// The setting belongs to a page and a type together, so Behavior and Text are enabled by separate
// calls for each page. It is distinct from updateAIEnable(), which takes neither.
void KyCoreIPC::enableAI(const PageType &page, const KyCoreIPCDef::AIType &type, const bool &enable, const bool &save)
{
    KyCoreHttp::instance()->enableAI(page, type, enable, save);
}

bool KyCoreIPC::aiNumberVisible() const
{
    return KyCoreHttp::instance()->aiNumberVisible();
}

void KyCoreIPC::setAINumberVisible(bool on)
{
    KyCoreHttp::instance()->setAINumberVisible(on);
}

const QJsonArray &KyCoreIPC::voiceSwitchList() const
{
    return KyCoreHttp::instance()->voiceSwitchList();
}

QList<KyCoreIPC::SourceType> KyCoreIPC::getAIStudentList() const
{
    return KyCoreHttp::instance()->getAIStudentList();
}

const QJsonObject &KyCoreIPC::autoFull() const
{
    return KyCoreHttp::instance()->autoFull();
}

void KyCoreIPC::setAutoFull(const QJsonObject &obj)
{
    KyCoreHttp::instance()->setAutoFull(obj);
}

KyCoreIPCDef::AutoType KyCoreIPC::getAutoSwitchMode() const
{
    return KyCoreHttp::instance()->getAutoSwitchMode();
}

// The name changes on the way: the mirror calls this setAutoSwitch(). The value is read back with
// getAutoSwitchMode().
void KyCoreIPC::setControlMode(KyCoreIPCDef::AutoType mode)
{
    KyCoreHttp::instance()->setAutoSwitch(mode);
}

void KyCoreIPC::changeChannel(const int &chan)
{
    KyCoreHttp::instance()->changeChannel(chan);
}

// Both arguments are plain ints, so their order matters: applyPreset(2, 5) asks for preset 5 at
// index 2. savePreset() uses the same order.
void KyCoreIPC::applyPreset(int index, int preset)
{
    KyCoreHttp::instance()->applyPreset(index, preset);
}

void KyCoreIPC::savePreset(int index, int preset)
{
    KyCoreHttp::instance()->savePreset(index, preset);
}

void KyCoreIPC::cameraMenuCtrl(int index, int key)
{
    KyCoreHttp::instance()->cameraMenuCtrl(index, key);
}

void KyCoreIPC::setMdSensitivity(int percent)
{
    KyCoreHttp::instance()->setMdSensitivity(percent);
}

int KyCoreIPC::poeState() const
{
    return KyCoreHttp::instance()->poeState();
}

// Passes on a single entry, while setVoiceSwitchList() passes the whole array that
// voiceSwitchList() can return.
void KyCoreIPC::setVoiceSwitch(const QJsonObject &entry)
{
    KyCoreHttp::instance()->setVoiceSwitch(entry);
}

void KyCoreIPC::setVoiceSwitchList(const QJsonArray &list)
{
    KyCoreHttp::instance()->setVoiceSwitchList(list);
}

void KyCoreIPC::setSourceLoop(const QJsonObject &obj)
{
    KyCoreHttp::instance()->setSourceLoop(obj);
}

void KyCoreIPC::setSourceSceneMode(const SourceType &index, const int &mode)
{
    KyCoreHttp::instance()->setSourceSceneMode(index, mode);
}

void KyCoreIPC::setSourceTraceEnable(const SourceType &index, bool enable)
{
    KyCoreHttp::instance()->setSourceTraceEnable(index, enable);
}

// Not const, unlike muxSource() or autoFull(), so it cannot be called through a const KyCoreIPC.
const KyCoreIPCDef::SourceTraceInfo &KyCoreIPC::sourceTraceInfo(const SourceType &index)
{
    return KyCoreHttp::instance()->sourceTraceInfo(index);
}

void KyCoreIPC::setWiredStatus(const SourceType &index, bool wired)
{
    KyCoreHttp::instance()->setWiredStatus(index, wired);
}

KyCoreIPCDef::AcProtocol KyCoreIPC::currentAcProtocol() const
{
    return KyCoreHttp::instance()->currentAcProtocol();
}

// None of the accept, reject, cancel and stop calls has an argument that identifies a call, so
// which call is meant depends on the mirror's state. Events reach listeners through
// sgnlH323EventChanged.
void KyCoreIPC::h323AcceptCall()
{
    KyCoreHttp::instance()->h323AcceptCall();
}

bool KyCoreIPC::h323AutoAnswer() const
{
    return KyCoreHttp::instance()->h323AutoAnswer();
}

void KyCoreIPC::setH323AutoAnswer(bool on)
{
    KyCoreHttp::instance()->setH323AutoAnswer(on);
}

void KyCoreIPC::h323CancelCall()
{
    KyCoreHttp::instance()->h323CancelCall();
}

const QJsonObject &KyCoreIPC::h323Contacts() const
{
    return KyCoreHttp::instance()->h323Contacts();
}

// Takes a complete contact book. To change one entry, copy the object from h323Contacts(), edit
// the copy and pass it here.
void KyCoreIPC::h323SaveContacts(const QJsonObject &book)
{
    KyCoreHttp::instance()->h323SaveContacts(book);
}

void KyCoreIPC::h323RejectCall()
{
    KyCoreHttp::instance()->h323RejectCall();
}

void KyCoreIPC::h323SendCall(const QString &url)
{
    KyCoreHttp::instance()->h323SendCall(url);
}

// Easily confused with setH323Layout(): this one picks a view by number, the other passes a list
// of windows with type and rectangle.
void KyCoreIPC::h323SetLayout(int view)
{
    KyCoreHttp::instance()->h323SetLayout(view);
}

void KyCoreIPC::setH323Layout(const QList<KyCoreIPCDef::H323Layout> &windows)
{
    KyCoreHttp::instance()->setH323Layout(windows);
}

void KyCoreIPC::h323StartBfcp()
{
    KyCoreHttp::instance()->h323StartBfcp();
}

void KyCoreIPC::h323StopBfcp()
{
    KyCoreHttp::instance()->h323StopBfcp();
}

void KyCoreIPC::h323StopCall()
{
    KyCoreHttp::instance()->h323StopCall();
}

// dirName is used as it comes. Replacing separators is the work of recordDirName(), which turns
// "a/b" into "a_b", so build the name there first.
void KyCoreIPC::startRecord(const QJsonObject &info, const QString &dirName)
{
    KyCoreHttp::instance()->startRecord(info, dirName);
}

// Pausing and resuming share this call: true pauses, false resumes.
void KyCoreIPC::pauseRecord(bool pause)
{
    KyCoreHttp::instance()->pauseRecord(pause);
}

void KyCoreIPC::stopRecord(bool force)
{
    KyCoreHttp::instance()->stopRecord(force);
}

void KyCoreIPC::startLive(const QJsonObject &info, const QString &urlMain, const QString &urlSub)
{
    KyCoreHttp::instance()->startLive(info, urlMain, urlSub);
}

void KyCoreIPC::stopLive()
{
    KyCoreHttp::instance()->stopLive();
}

void KyCoreIPC::setLiveInfo(const QJsonObject &data)
{
    KyCoreHttp::instance()->setLiveInfo(data);
}

const QJsonObject &KyCoreIPC::ftpParam() const
{
    return KyCoreHttp::instance()->ftpParam();
}

// ftpParam() returns a const reference, so a changed setting is made in a copy and sent back as a
// whole object.
void KyCoreIPC::setFtpParam(const QJsonObject &ftp)
{
    KyCoreHttp::instance()->setFtpParam(ftp);
}

void KyCoreIPC::getPlaybackInfo()
{
    KyCoreHttp::instance()->getPlaybackInfo();
}

void KyCoreIPC::setPlayback(const QRect &rect)
{
    KyCoreHttp::instance()->setPlayback(rect);
}

void KyCoreIPC::stopPlayback()
{
    KyCoreHttp::instance()->stopPlayback();
}

// A copy of the list; adding or removing a source takes effect only after setRecordSourceList() is
// called with the result.
QList<KyCoreIPC::SourceType> KyCoreIPC::getRecordSourceList() const
{
    return KyCoreHttp::instance()->getRecordSourceList();
}

void KyCoreIPC::setRecordSourceList(const QList<SourceType> &list)
{
    KyCoreHttp::instance()->setRecordSourceList(list);
}

// Has no return value; the facade's signal for pictures is sgnlThumbnail, which names the source
// but not the requested size. Read the size from the image itself.
void KyCoreIPC::getUIThumbnail(const SourceType &type, const QSize &size)
{
    KyCoreHttp::instance()->getUIThumbnail(type, size);
}

// Also returns nothing; the facade's signal for this information is sgnlUSBDiskInfo, to be
// connected before the call.
void KyCoreIPC::getUsbDiskInfo()
{
    KyCoreHttp::instance()->getUsbDiskInfo();
}
