<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KyAIPopWidget</name>
    <message>
        <source>Open AI</source>
        <translation>开启AI</translation>
    </message>
</context>
<context>
    <name>KyAudioWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
</context>
<context>
    <name>KyBroadcastPopWidget</name>
    <message>
        <source>manual operation</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>semi-automatic</source>
        <translation>半自动</translation>
    </message>
    <message>
        <source>fully automatic</source>
        <translation>全自动</translation>
    </message>
    <message>
        <source>Computer screen</source>
        <translation>电脑画面</translation>
    </message>
    <message>
        <source>Teacher feature</source>
        <translation>老师特写</translation>
    </message>
    <message>
        <source>Student feature</source>
        <translation>学生特写</translation>
    </message>
    <message>
        <source>Teacher full view</source>
        <translation>老师全景</translation>
    </message>
    <message>
        <source>Student full view</source>
        <translation>学生全景</translation>
    </message>
</context>
<context>
    <name>KyCourseEndDialog</name>
    <message>
        <source>The interaction is over. Do you want to continue?</source>
        <translation>互动时间已到，是否继续？</translation>
    </message>
    <message>
        <source>Remind me again in 15 minutes</source>
        <translation>15分钟后再次提醒</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>End(%1s)</source>
        <translation>结束(%1s)</translation>
    </message>
    <message>
        <source>Remind me again in %1 minutes</source>
        <translation>%1分钟后再次提醒</translation>
    </message>
</context>
<context>
    <name>KyExtendCourseObject</name>
    <message>
        <source>Failed to extend the lesson</source>
        <translation>延长课程失败</translation>
    </message>
</context>
<context>
    <name>KyMemberManageWidget</name>
    <message>
        <source>Allow members to unmute</source>
        <translation>允许成员解除静音</translation>
    </message>
</context>
<context>
    <name>KyNetworkPopWidget</name>
    <message>
        <source>Packet Loss</source>
        <translation>丢包率</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延时</translation>
    </message>
</context>
<context>
    <name>KyNetworkSignalBtn</name>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
</context>
<context>
    <name>KyOnlineUserContentWidget</name>
    <message>
        <source>Are you sure to remove the user from the room?</source>
        <translation>确定将该用户移出房间吗？</translation>
    </message>
    <message>
        <source>remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>KyOnlineUserTitleBar</name>
    <message>
        <source>Onling (%1)</source>
        <translation>在线 (%1)</translation>
    </message>
    <message>
        <source>Onling(%1)</source>
        <translation>在线(%1)</translation>
    </message>
</context>
<context>
    <name>KyPopupTipsWidget</name>
    <message>
        <source>开启后可共享HDMI接入的视频画面</source>
        <translation>开启后可共享HDMI接入的视频画面</translation>
    </message>
</context>
<context>
    <name>KyQrCodeDialog</name>
    <message>
        <source>Scan QR code to add to live streaming room</source>
        <translation>扫描二维码进入直播间</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>我知道了</translation>
    </message>
</context>
<context>
    <name>KyRemoteLiveButton</name>
    <message>
        <source>Create Living</source>
        <translation>创建直播</translation>
    </message>
    <message>
        <source>Start Living</source>
        <translation>开始直播</translation>
    </message>
</context>
<context>
    <name>KyRemoteRecordButton</name>
    <message>
        <source>Start Recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>recording saveing</source>
        <translation>录制保存中</translation>
    </message>
</context>
<context>
    <name>KyRoomMainWidget</name>
    <message>
        <source>Timeout for inviting members to the stage</source>
        <translation>邀请成员上台超时</translation>
    </message>
    <message>
        <source>Members on stage has reached its limit</source>
        <translation>上台成员已达上限</translation>
    </message>
    <message>
        <source>Disconnection reconnects</source>
        <translation>连接断开，正在重连</translation>
    </message>
    <message>
        <source>Exiting...</source>
        <translation>正在退出...</translation>
    </message>
</context>
<context>
    <name>KyTitleBar</name>
    <message>
        <source>end</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Share QR code</source>
        <translation>分享二维码</translation>
    </message>
    <message>
        <source>duration:</source>
        <translation>时长：</translation>
    </message>
    <message>
        <source>room id:</source>
        <translation>房间号：</translation>
    </message>
    <message>
        <source>Room name:</source>
        <translation>房间名称：</translation>
    </message>
    <message>
        <source>Lecturer:</source>
        <translation>主讲人：</translation>
    </message>
    <message>
        <source>Meeting No.:</source>
        <translation>会议号：</translation>
    </message>
    <message>
        <source>Meeting Name:</source>
        <translation>会议名称：</translation>
    </message>
    <message>
        <source>classroom:</source>
        <translation>教室：</translation>
    </message>
    <message>
        <source>speaker:</source>
        <translation>主讲人：</translation>
    </message>
</context>
<context>
    <name>KyToolBar</name>
    <message>
        <source>End remote interaction?</source>
        <translation>是否结束远程互动？</translation>
    </message>
    <message>
        <source>end</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>show video</source>
        <translation>显示视频</translation>
    </message>
    <message>
        <source>hide video</source>
        <translation>隐藏视频</translation>
    </message>
    <message>
        <source>unmute</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>mute</source>
        <translation>全员静音</translation>
    </message>
    <message>
        <source>remote-I know</source>
        <translation>我知道了</translation>
    </message>
    <message>
        <source>%1The desktop is being shared. Wait for</source>
        <translation>%1正在共享桌面，请稍候</translation>
    </message>
    <message>
        <source>broadcast settings</source>
        <translation>导播设置</translation>
    </message>
    <message>
        <source>Ai Track</source>
        <translation>AI跟踪</translation>
    </message>
    <message>
        <source>layout settings</source>
        <translation>布局设置</translation>
    </message>
    <message>
        <source>double stream</source>
        <translation>双流</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>ASR</source>
        <translation>语音识别</translation>
    </message>
    <message>
        <source>remote-quit</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>The speaker has disabled your microphone</source>
        <translation>主讲人已关闭您的麦克风</translation>
    </message>
    <message>
        <source>The speaker has disabled your camera</source>
        <translation>主讲人已关闭您的摄像头</translation>
    </message>
    <message>
        <source>End or not meeting?</source>
        <translation>是否结束会议？</translation>
    </message>
    <message>
        <source>Do you want to end the live broadcast?</source>
        <translation>是否结束直播？</translation>
    </message>
    <message>
        <source>Do you want to end recording?</source>
        <translation>是否结束录制？</translation>
    </message>
</context>
<context>
    <name>KyUserBaseModel</name>
    <message>
        <source>teacher</source>
        <translation>主讲</translation>
    </message>
    <message>
        <source>on stage</source>
        <translation>已上台</translation>
    </message>
    <message>
        <source>microphone muted</source>
        <translation>麦克风已被静音</translation>
    </message>
    <message>
        <source>microphone on</source>
        <translation>麦克风开启</translation>
    </message>
    <message>
        <source>microphone off</source>
        <translation>麦克风关闭</translation>
    </message>
    <message>
        <source>camera disabled</source>
        <translation>摄像头已被禁用</translation>
    </message>
    <message>
        <source>camera on</source>
        <translation>摄像头开启</translation>
    </message>
    <message>
        <source>camera off</source>
        <translation>摄像头关闭</translation>
    </message>
</context>
<context>
    <name>KyUserListDelegate</name>
    <message>
        <source>Me</source>
        <translation>我</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>主讲</translation>
    </message>
    <message>
        <source>remote-remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>remote-open</source>
        <translation>已开启</translation>
    </message>
    <message>
        <source>remote-close</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>remote-mute</source>
        <translation>已静音</translation>
    </message>
    <message>
        <source>remote-cancel mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>remote-disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>remote-ban</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>remote-stage</source>
        <translation>已上台</translation>
    </message>
    <message>
        <source>remote-cancel stage</source>
        <translation>邀请上台</translation>
    </message>
</context>
<context>
    <name>KyVideoItemWidget</name>
    <message>
        <source>no picture</source>
        <translation>暂无画面</translation>
    </message>
    <message>
        <source>no video signal</source>
        <translation>无视频信号</translation>
    </message>
</context>
<context>
    <name>KyVideoWidget</name>
    <message>
        <source>The speaker has not entered the room yet. Please wait patiently</source>
        <translation>主讲人尚未进入房间，请耐心等待</translation>
    </message>
</context>
<context>
    <name>KyZKMinCloseWidget</name>
    <message>
        <source>Exit central control?</source>
        <translation>是否退出中控？</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>15Min</source>
        <translation>15分钟</translation>
    </message>
    <message>
        <source>30Min</source>
        <translation>30分钟</translation>
    </message>
    <message>
        <source>60Min</source>
        <translation>60分钟</translation>
    </message>
</context>
</TS>