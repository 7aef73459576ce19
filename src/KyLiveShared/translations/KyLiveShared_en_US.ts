<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KyCamCtrlPopup</name>
    <message>
        <source>摄像机遥控器</source>
        <translation>Camera Remote Control</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>模式设置</source>
        <translation>Mode Setting</translation>
    </message>
    <message>
        <source>室内模式</source>
        <translation>Indoor mode</translation>
    </message>
    <message>
        <source>背光模式</source>
        <translation>Backlight Mode</translation>
    </message>
    <message>
        <source>室外模式</source>
        <translation>Outdoor mode</translation>
    </message>
    <message>
        <source>大屏模式</source>
        <translation>Big Screen Mode</translation>
    </message>
    <message>
        <source>背光模式：适用于较强背景光场景，例如教室内使用大屏</source>
        <translation>Backlight Mode: Suitable for strong background light scenes, such as using a large screen in a classroom.</translation>
    </message>
    <message>
        <source>大屏模式：适用于超亮背景光场景，例如报告厅带LED屏幕</source>
        <translation>Large screen mode: for super bright background light scenes, such as lecture halls with LED screens</translation>
    </message>
    <message>
        <source>优先有线网络</source>
        <translation>Priority wired network</translation>
    </message>
</context>
<context>
    <name>KyCameraPane</name>
    <message>
        <source>semi-auto model</source>
        <translation>Semi-automatic Mode</translation>
    </message>
    <message>
        <source>fully automatic mode</source>
        <translation>Fully Automatic Mode</translation>
    </message>
    <message>
        <source>教师特写</source>
        <translation>Tr.Closeup</translation>
    </message>
    <message>
        <source>教师全景</source>
        <translation>Tr Panorama</translation>
    </message>
    <message>
        <source>学生特写</source>
        <translation>St Close-up</translation>
    </message>
    <message>
        <source>学生全景</source>
        <translation>St Panorama</translation>
    </message>
    <message>
        <source>电脑画面</source>
        <translation>Computer Screen</translation>
    </message>
    <message>
        <source>板书画面</source>
        <translation>Bb Screen</translation>
    </message>
    <message>
        <source>设置预置位</source>
        <translation>Preset Angle</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>调用预置位</source>
        <translation>Show Angle</translation>
    </message>
    <message>
        <source>灵敏度</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>控制</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>当前摄像头无云台控制</source>
        <translation>The current camera can not perform PTZ control</translation>
    </message>
</context>
<context>
    <name>KyCreateLiveDialog</name>
    <message>
        <source>直播类型</source>
        <translation>live type</translation>
    </message>
    <message>
        <source>直播活动</source>
        <translation>live event</translation>
    </message>
    <message>
        <source>直播教研</source>
        <translation>Live Teaching and Research</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>起始时间</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>活动地点</source>
        <translation>Events Location</translation>
    </message>
    <message>
        <source>活动简介</source>
        <translation>Event Overview</translation>
    </message>
    <message>
        <source>年级</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>学科</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>公网直播</source>
        <translation>Public Network Live</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>公网可支持大规模直播活动</source>
        <translation>The public network supports large-scale lives</translation>
    </message>
    <message>
        <source>是否可见</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>公开</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>不公开</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>加密</source>
        <translation>Encrypted</translation>
    </message>
    <message>
        <source>创建直播</source>
        <translation>Create Live</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>直播活动名称</source>
        <translation>Live name</translation>
    </message>
    <message>
        <source>请输入活动地点</source>
        <translation>Enter the location</translation>
    </message>
    <message>
        <source>请输入活动简介</source>
        <translation>Enter an overview</translation>
    </message>
    <message>
        <source>请选择年级</source>
        <translation>Select a grade</translation>
    </message>
    <message>
        <source>请选择学科</source>
        <translation>Select a subject</translation>
    </message>
    <message>
        <source> 密码仅支持6位数字</source>
        <translation> Six digits only</translation>
    </message>
</context>
<context>
    <name>KyLiveInfoTopWidget</name>
    <message>
        <source>标题：</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>主讲老师：</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>时间：</source>
        <translation>Time:</translation>
    </message>
</context>
<context>
    <name>KyLiveRemoteEntry</name>
    <message>
        <source>Courses</source>
        <translation>Courses</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>KyLiveStudioPage</name>
    <message>
        <source>Sources cannot be placed in this layout</source>
        <translation>Sources cannot be placed in this layout</translation>
    </message>
    <message>
        <source>live list</source>
        <translation>Live List</translation>
    </message>
    <message>
        <source>Creating the live failed</source>
        <translation>Creating the live failed</translation>
    </message>
    <message>
        <source>live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>The live has no push address</source>
        <translation>The live has no push address</translation>
    </message>
    <message>
        <source>The live stream was disconnected</source>
        <translation>The live stream was disconnected</translation>
    </message>
    <message>
        <source>The device is not bound to the platform</source>
        <translation>The device is not bound to the platform</translation>
    </message>
</context>
<context>
    <name>KyLiveTitleBar</name>
    <message>
        <source>virtual keying</source>
        <translation>Virtual Keying</translation>
    </message>
    <message>
        <source>call</source>
        <translation>Call</translation>
    </message>
</context>
<context>
    <name>KyPageLiveDurationDialog</name>
    <message>
        <source>15分钟</source>
        <translation>15Min</translation>
    </message>
    <message>
        <source>30分钟</source>
        <translation>30Min</translation>
    </message>
    <message>
        <source>60分钟</source>
        <translation>60Min</translation>
    </message>
    <message>
        <source>直播即将结束，是否延后？</source>
        <translation>The live stream is coming to stop, shall we comtinue?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>分钟后再次提醒</source>
        <translation>Remind again after mins</translation>
    </message>
    <message>
        <source>延后</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>暂不延后</source>
        <translation>No delay</translation>
    </message>
    <message>
        <source>是否手动结束：</source>
        <translation>End manually:</translation>
    </message>
</context>
<context>
    <name>KyPageLiveListInfoDelegate</name>
    <message>
        <source>liveing</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>begin live</source>
        <translation>Start Live</translation>
    </message>
</context>
<context>
    <name>KyPageVKListWidget</name>
    <message>
        <source>列表加载中...</source>
        <translation>Loading list...</translation>
    </message>
    <message>
        <source>  微课直播列表</source>
        <translation>  VK Live list</translation>
    </message>
    <message>
        <source>列表展示7日内数据</source>
        <translation>Display data for the past 7 days in a list</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>No Content</translation>
    </message>
</context>
<context>
    <name>KyVideoPreview</name>
    <message>
        <source>no camera</source>
        <translation>No Camera</translation>
    </message>
    <message>
        <source>foreground</source>
        <translation>Foreground</translation>
    </message>
    <message>
        <source>background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>figure</source>
        <translation>Figure</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>speaker</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>please enter the live name</source>
        <translation>Please enter the live name</translation>
    </message>
    <message>
        <source>please select a time after the current</source>
        <translation>Please select a time after the current</translation>
    </message>
    <message>
        <source>the end time of the activity must be longer than the start time!</source>
        <translation>The end time of the activity must be longer than the start time!</translation>
    </message>
    <message>
        <source>waitting</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>start live</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>create live</source>
        <translation>Create Live</translation>
    </message>
    <message>
        <source>living</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>live_speaker</source>
        <translation>speaker：</translation>
    </message>
    <message>
        <source>Fully automatic mode</source>
        <translation>Fully Automatic Mode</translation>
    </message>
    <message>
        <source>PTZ off manual control</source>
        <translation>PTZ Off Manual Control</translation>
    </message>
    <message>
        <source>start record</source>
        <translation>Start Record</translation>
    </message>
    <message>
        <source>recording countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>suspension</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>recording saveing</source>
        <translation>Saved to</translation>
    </message>
</context>
</TS>