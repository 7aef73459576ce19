#pragma once

// The cloud platform's answers to the live requests, as the appliance relays them. Every key
// the pages read from those answers is named here and nowhere else.
namespace KyLiveCloud {

// Request ids of the cloud requests.
inline constexpr const char *LiveAdd = "live_add";
inline constexpr const char *LiveList = "live_list";

// Both replies: {"code": 1 on success, "msg": the platform's text on failure, "data": ...}.
inline constexpr const char *Code = "code";
inline constexpr int CodeOk = 1;
inline constexpr const char *Message = "msg";
inline constexpr const char *Data = "data";

// "live_add": "data" is the created live; "live_list": "data" holds "list", an array of lives.
inline constexpr const char *List = "list";

// A live, as both replies carry it.
inline constexpr const char *LiveId = "liveId";
inline constexpr const char *LiveName = "liveName";
inline constexpr const char *Teacher = "teacher";
inline constexpr const char *StartTime = "startTime";
inline constexpr const char *EndTime = "endTime";
inline constexpr const char *PushUrl = "pushUrl";       // main push-stream address
inline constexpr const char *PushUrlSub = "pushUrlSub"; // second push-stream address, may be empty
inline constexpr const char *LiveLink = "liveLink";
inline constexpr const char *PublicLiveLink = "publicLiveLink";
inline constexpr const char *LivePublicFlag = "livePublicFlag";

// The platform's page on which a phone creates a live for this appliance: the platform's
// address, this path, and the appliance's serial number as "sn".
inline constexpr const char *CreateLivePath = "/mobile/live/create";
inline constexpr const char *CreateLiveSerial = "sn";

} // namespace KyLiveCloud
