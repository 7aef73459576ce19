<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KyAIPopWidget</name>
    <message>
        <source>Open AI</source>
        <translation>Open AI</translation>
    </message>
</context>
<context>
    <name>KyAudioWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>KyBroadcastPopWidget</name>
    <message>
        <source>manual operation</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>semi-automatic</source>
        <translation>Semi-auto</translation>
    </message>
    <message>
        <source>fully automatic</source>
        <translation>Full auto</translation>
    </message>
    <message>
        <source>Computer screen</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Teacher feature</source>
        <translation>Teacher</translation>
    </message>
    <message>
        <source>Student feature</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>Teacher full view</source>
        <translation>Podium</translation>
    </message>
    <message>
        <source>Student full view</source>
        <translation>Class</translation>
    </message>
</context>
<context>
    <name>KyCourseEndDialog</name>
    <message>
        <source>The interaction is over. Do you want to continue?</source>
        <translation>Lesson time is up. Continue?</translation>
    </message>
    <message>
        <source>Remind me again in 15 minutes</source>
        <translation>Remind me again in 15 minutes</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>End(%1s)</source>
        <translation>End (%1 s)</translation>
    </message>
    <message>
        <source>Remind me again in %1 minutes</source>
        <translation>Remind me again in %1 minutes</translation>
    </message>
</context>
<context>
    <name>KyExtendCourseObject</name>
    <message>
        <source>Failed to extend the lesson</source>
        <translation>Failed to extend the lesson</translation>
    </message>
</context>
<context>
    <name>KyMemberManageWidget</name>
    <message>
        <source>Allow members to unmute</source>
        <translation>Members may unmute</translation>
    </message>
</context>
<context>
    <name>KyNetworkPopWidget</name>
    <message>
        <source>Packet Loss</source>
        <translation>Packet Loss</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latency</translation>
    </message>
</context>
<context>
    <name>KyNetworkSignalBtn</name>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
</context>
<context>
    <name>KyOnlineUserContentWidget</name>
    <message>
        <source>Are you sure to remove the user from the room?</source>
        <translation>Remove this user from the room?</translation>
    </message>
    <message>
        <source>remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>KyOnlineUserTitleBar</name>
    <message>
        <source>Onling (%1)</source>
        <translation>Online (%1)</translation>
    </message>
    <message>
        <source>Onling(%1)</source>
        <translation>Online (%1)</translation>
    </message>
</context>
<context>
    <name>KyPopupTipsWidget</name>
    <message>
        <source>开启后可共享HDMI接入的视频画面</source>
        <translation>Shares the HDMI input's picture</translation>
    </message>
</context>
<context>
    <name>KyQrCodeDialog</name>
    <message>
        <source>Scan QR code to add to live streaming room</source>
        <translation>Scan the QR code to join the live room</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Got it</translation>
    </message>
</context>
<context>
    <name>KyRemoteLiveButton</name>
    <message>
        <source>Create Living</source>
        <translation>Create Live</translation>
    </message>
    <message>
        <source>Start Living</source>
        <translation>Start Live</translation>
    </message>
</context>
<context>
    <name>KyRemoteRecordButton</name>
    <message>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>recording saveing</source>
        <translation>Saving</translation>
    </message>
</context>
<context>
    <name>KyRoomMainWidget</name>
    <message>
        <source>Timeout for inviting members to the stage</source>
        <translation>Timeout for inviting members to the stage</translation>
    </message>
    <message>
        <source>Members on stage has reached its limit</source>
        <translation>Members on stage has reached its limit</translation>
    </message>
    <message>
        <source>Disconnection reconnects</source>
        <translation>Disconnected, reconnecting</translation>
    </message>
    <message>
        <source>Exiting...</source>
        <translation>Exiting...</translation>
    </message>
</context>
<context>
    <name>KyTitleBar</name>
    <message>
        <source>end</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Share QR code</source>
        <translation>Share QR code</translation>
    </message>
    <message>
        <source>duration:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>room id:</source>
        <translation>Room ID:</translation>
    </message>
    <message>
        <source>Room name:</source>
        <translation>Room name:</translation>
    </message>
    <message>
        <source>Lecturer:</source>
        <translation>Lecturer:</translation>
    </message>
    <message>
        <source>Meeting No.:</source>
        <translation>Meeting No.:</translation>
    </message>
    <message>
        <source>Meeting Name:</source>
        <translation>Meeting name:</translation>
    </message>
    <message>
        <source>classroom:</source>
        <translation>Classroom:</translation>
    </message>
    <message>
        <source>speaker:</source>
        <translation>Speaker:</translation>
    </message>
</context>
<context>
    <name>KyToolBar</name>
    <message>
        <source>End remote interaction?</source>
        <translation>End the remote lesson?</translation>
    </message>
    <message>
        <source>end</source>
        <translation>End</translation>
    </message>
    <message>
        <source>show video</source>
        <translation>Show video</translation>
    </message>
    <message>
        <source>hide video</source>
        <translation>Hide video</translation>
    </message>
    <message>
        <source>unmute</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>mute</source>
        <translation>Mute all</translation>
    </message>
    <message>
        <source>remote-I know</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>%1The desktop is being shared. Wait for</source>
        <translation>%1 is sharing the desktop. Please wait.</translation>
    </message>
    <message>
        <source>broadcast settings</source>
        <translation>Directing</translation>
    </message>
    <message>
        <source>Ai Track</source>
        <translation>AI tracking</translation>
    </message>
    <message>
        <source>layout settings</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>double stream</source>
        <translation>Dual</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>ASR</source>
        <translation>Captions</translation>
    </message>
    <message>
        <source>remote-quit</source>
        <translation>End</translation>
    </message>
    <message>
        <source>The speaker has disabled your microphone</source>
        <translation>The lecturer turned off your microphone</translation>
    </message>
    <message>
        <source>The speaker has disabled your camera</source>
        <translation>The lecturer turned off your camera</translation>
    </message>
    <message>
        <source>End or not meeting?</source>
        <translation>End the meeting?</translation>
    </message>
    <message>
        <source>Do you want to end the live broadcast?</source>
        <translation>End the live broadcast?</translation>
    </message>
    <message>
        <source>Do you want to end recording?</source>
        <translation>End the recording?</translation>
    </message>
</context>
<context>
    <name>KyUserBaseModel</name>
    <message>
        <source>teacher</source>
        <translation>teacher</translation>
    </message>
    <message>
        <source>on stage</source>
        <translation>on stage</translation>
    </message>
    <message>
        <source>microphone muted</source>
        <translation>microphone muted</translation>
    </message>
    <message>
        <source>microphone on</source>
        <translation>microphone on</translation>
    </message>
    <message>
        <source>microphone off</source>
        <translation>microphone off</translation>
    </message>
    <message>
        <source>camera disabled</source>
        <translation>camera disabled</translation>
    </message>
    <message>
        <source>camera on</source>
        <translation>camera on</translation>
    </message>
    <message>
        <source>camera off</source>
        <translation>camera off</translation>
    </message>
</context>
<context>
    <name>KyUserListDelegate</name>
    <message>
        <source>Me</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Teacher</translation>
    </message>
    <message>
        <source>remote-remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>remote-open</source>
        <translation>On</translation>
    </message>
    <message>
        <source>remote-close</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>remote-mute</source>
        <translation>Muted</translation>
    </message>
    <message>
        <source>remote-cancel mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>remote-disabled</source>
        <translation>Camera disabled</translation>
    </message>
    <message>
        <source>remote-ban</source>
        <translation>Disable camera</translation>
    </message>
    <message>
        <source>remote-stage</source>
        <translation>On stage</translation>
    </message>
    <message>
        <source>remote-cancel stage</source>
        <translation>Invite to stage</translation>
    </message>
</context>
<context>
    <name>KyVideoItemWidget</name>
    <message>
        <source>no picture</source>
        <translation>No picture</translation>
    </message>
    <message>
        <source>no video signal</source>
        <translation>No video signal</translation>
    </message>
</context>
<context>
    <name>KyVideoWidget</name>
    <message>
        <source>The speaker has not entered the room yet. Please wait patiently</source>
        <translation>The speaker has not entered the room yet. Please wait patiently</translation>
    </message>
</context>
<context>
    <name>KyZKMinCloseWidget</name>
    <message>
        <source>Exit central control?</source>
        <translation>Exit the control program?</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>15Min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30Min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>60Min</source>
        <translation>60 min</translation>
    </message>
</context>
</TS>