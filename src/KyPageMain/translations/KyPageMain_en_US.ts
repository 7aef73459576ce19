<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>InfoListView</name>
    <message>
        <source>empty</source>
        <translation>No Content</translation>
    </message>
</context>
<context>
    <name>ItemDelegate</name>
    <message>
        <source>over</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>live</source>
        <translation>live</translation>
    </message>
    <message>
        <source>vk</source>
        <translation>Micro Lesson</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>subject</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Interact</source>
        <translation>Interact</translation>
    </message>
    <message>
        <source>roomid</source>
        <translation>Room ID</translation>
    </message>
    <message>
        <source>speaker-p</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>start interacting</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>start live</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>Not started</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>speakerYJ</source>
        <translation>Spkr</translation>
    </message>
    <message>
        <source>listenerYJ</source>
        <translation>Lstnr</translation>
    </message>
    <message>
        <source>school</source>
        <translation>School</translation>
    </message>
</context>
<context>
    <name>KyAIChartWidget</name>
    <message>
        <source>PersonCount</source>
        <translation>People</translation>
    </message>
    <message>
        <source>BackBody</source>
        <translation>Turned back</translation>
    </message>
    <message>
        <source>BandDown</source>
        <translation>On the desk</translation>
    </message>
    <message>
        <source>HandRaise</source>
        <translation>Hand raised</translation>
    </message>
    <message>
        <source>HeadDown</source>
        <translation>Head down</translation>
    </message>
    <message>
        <source>HeadTurn</source>
        <translation>Head turned</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>行为分析</source>
        <translation>Behaviour analysis</translation>
    </message>
    <message>
        <source>实时字幕</source>
        <translation>Live subtitles</translation>
    </message>
    <message>
        <source>语速: </source>
        <translation>Speed: </translation>
    </message>
    <message>
        <source>  平均语速:</source>
        <translation>  Average:</translation>
    </message>
    <message>
        <source>高频词</source>
        <translation>Hot words</translation>
    </message>
    <message>
        <source>person</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>teacher</source>
        <translation>Teacher</translation>
    </message>
    <message>
        <source>student</source>
        <translation>Student</translation>
    </message>
</context>
<context>
    <name>KyLoginDlg</name>
    <message>
        <source>Password cannot be empty</source>
        <translation>Password cannot be empty</translation>
    </message>
    <message>
        <source>The account number or login password is incorrect</source>
        <translation>The account number or login password is incorrect</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>账号</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>账号格式不正确</source>
        <translation>Please enter a valid account</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Enter the password</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>请用 微信 扫码登录</source>
        <translation>Please enter WeChat Login</translation>
    </message>
    <message>
        <source>未绑定平台快去绑定吧!</source>
        <translation>Please connect an account</translation>
    </message>
    <message>
        <source>扫码登录</source>
        <translation>Scan to login</translation>
    </message>
    <message>
        <source>账号登录</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>请输入账号</source>
        <translation>Enter the account</translation>
    </message>
</context>
<context>
    <name>KyMainWidget</name>
    <message>
        <source>Classroom Control</source>
        <translation>Classroom Control</translation>
    </message>
    <message>
        <source>Composite frames</source>
        <translation>Composite frames</translation>
    </message>
    <message>
        <source>Teacher close-up</source>
        <translation>Teacher close-up</translation>
    </message>
    <message>
        <source>Teacher Panorama</source>
        <translation>Teacher Panorama</translation>
    </message>
    <message>
        <source>Student close-up</source>
        <translation>Student close-up</translation>
    </message>
    <message>
        <source>Student Panorama</source>
        <translation>Student Panorama</translation>
    </message>
    <message>
        <source>PC frames</source>
        <translation>PC frames</translation>
    </message>
    <message>
        <source>Writing frames</source>
        <translation>Writing frames</translation>
    </message>
    <message>
        <source>Teach close-up</source>
        <translation>Teach close-up</translation>
    </message>
    <message>
        <source>Stop playing</source>
        <translation>Stop playing</translation>
    </message>
    <message>
        <source>This feature is currently not available</source>
        <translation>This feature is currently not available</translation>
    </message>
</context>
<context>
    <name>KyPageMain</name>
    <message>
        <source>setting</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>network detection</source>
        <translation>Detection</translation>
    </message>
    <message>
        <source>Reboot Recorde</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>Shutdown Recorde</source>
        <translation>Shutdown</translation>
    </message>
    <message>
        <source>Classroom Control</source>
        <translation>Classroom Control</translation>
    </message>
    <message>
        <source>rec/live</source>
        <translation>Rec/Live</translation>
    </message>
    <message>
        <source>virtual microcourse</source>
        <translation>Virtual Course</translation>
    </message>
    <message>
        <source>remote interaction</source>
        <translation>Interactive</translation>
    </message>
    <message>
        <source>file manager</source>
        <translation>File Manager</translation>
    </message>
    <message>
        <source>network authentication</source>
        <translation>NAC</translation>
    </message>
    <message>
        <source>main page</source>
        <translation>Home Page</translation>
    </message>
    <message>
        <source>Permanent class</source>
        <translation>perm course</translation>
    </message>
    <message>
        <source>人数：0人</source>
        <translation>No. Pax :0</translation>
    </message>
    <message>
        <source>举手：0人</source>
        <translation>Hand Raised : 0</translation>
    </message>
    <message>
        <source>站立：0人</source>
        <translation>Stand : 0</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>优盘</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>磁盘使用率</source>
        <translation>Disk Usage</translation>
    </message>
    <message>
        <source>电池电量</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>无线</source>
        <translation>Wireless</translation>
    </message>
    <message>
        <source>有线</source>
        <translation>Wired</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>（无教室信息）</source>
        <translation>(No Room info)</translation>
    </message>
    <message>
        <source>永久课</source>
        <translation>Permanent Courses</translation>
    </message>
    <message>
        <source>今日预约</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>person</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>person count</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>hands up</source>
        <translation>Hand Raised</translation>
    </message>
    <message>
        <source>stand</source>
        <translation>Stand</translation>
    </message>
</context>
<context>
    <name>KyZKDeviceAddDialog</name>
    <message>
        <source>IP addresses cannot be null</source>
        <translation>IP addresses cannot be null</translation>
    </message>
    <message>
        <source>The IP address is incorrect</source>
        <translation>The IP address is incorrect</translation>
    </message>
    <message>
        <source>请输入设备ip地址</source>
        <translation>Enter the device's IP address</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Add a device</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesListDelegate</name>
    <message>
        <source>Cancel Add</source>
        <translation>Cancel Add</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Join Device</source>
        <translation>Enter the device</translation>
    </message>
    <message>
        <source>online</source>
        <translation>online</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>offline</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesMainWidget</name>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesModel</name>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>IP Addr</source>
        <translation>IP Addr</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>Device Model</source>
        <translation>Device Model</translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation>Version Number</translation>
    </message>
    <message>
        <source>operate</source>
        <translation>Operate</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesTableDelegate</name>
    <message>
        <source>Cancel Add</source>
        <translation>Cancel Add</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Add to Favorites</translation>
    </message>
    <message>
        <source>Join Device</source>
        <translation>Enter the device</translation>
    </message>
</context>
<context>
    <name>KyZKToolButtonWidget</name>
    <message>
        <source>返回中控</source>
        <translation>Back center</translation>
    </message>
    <message>
        <source>收起</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>KyZKUpdatePrompt</name>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to switch to the new central control version?</source>
        <translation>Do you want to switch to the new central control version?</translation>
    </message>
    <message>
        <source>The recording version is too old, please upgrade.</source>
        <translation>The recording version is too old, please upgrade.</translation>
    </message>
    <message>
        <source>Do you want to update to the new central control version via USB flash drive?</source>
        <translation>Do you want to update to the new central control version via USB flash drive?</translation>
    </message>
</context>
<context>
    <name>KyZizovEdurDevicesListWidget</name>
    <message>
        <source>Searching</source>
        <translation>Searching</translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation>Auto Search</translation>
    </message>
    <message>
        <source>The device already exists</source>
        <translation>The device already exists</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>教室录播中控</source>
        <translation>Classroom Recording Control</translation>
    </message>
    <message>
        <source>教室 /IP /SN号</source>
        <translation>Classroom /IP /SN</translation>
    </message>
    <message>
        <source>暂无设备</source>
        <translation>No equipment</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>Equipment List</translation>
    </message>
    <message>
        <source>已添加设备</source>
        <translation>Added Device</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>Add a device</translation>
    </message>
    <message>
        <source>卡片</source>
        <translation>card</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>List</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Behavioral analysis has been turned off</source>
        <translation>Behavioral analysis has been turned off</translation>
    </message>
    <message>
        <source>Video source is not enabled</source>
        <translation>Video source is not enabled</translation>
    </message>
    <message>
        <source>No video feed</source>
        <translation>No video feed</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>device is not bound</source>
        <translation>device is not bound</translation>
    </message>
    <message>
        <source>network exception</source>
        <translation>network exception</translation>
    </message>
    <message>
        <source>service exception</source>
        <translation>service exception</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>download failed</translation>
    </message>
    <message>
        <source>file is corrupted</source>
        <translation>file is corrupted</translation>
    </message>
    <message>
        <source>verification failed</source>
        <translation>verification failed</translation>
    </message>
    <message>
        <source>type does not match</source>
        <translation>type does not match</translation>
    </message>
    <message>
        <source>no updates available</source>
        <translation>no updates available</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exporting</translation>
    </message>
    <message>
        <source>Export successfully</source>
        <translation>Export successfully</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importing</translation>
    </message>
    <message>
        <source>Import successful. It will restart automatically</source>
        <translation>Import successful. It will restart automatically</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import failed</translation>
    </message>
    <message>
        <source>The device is disabled and cannot start live streaming and recording</source>
        <translation>The device is disabled and cannot start live streaming and recording</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No update package detected</source>
        <translation>No update package detected</translation>
    </message>
    <message>
        <source>Update detected</source>
        <translation>Update detected</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Device update (don't power down, reboot automatically)</source>
        <translation>Device update (don't power down, reboot automatically)</translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>It is the latest version</translation>
    </message>
    <message>
        <source>Update has been cancelled</source>
        <translation>Update has been cancelled</translation>
    </message>
    <message>
        <source>Successful update about to reboot</source>
        <translation>Successful update about to reboot</translation>
    </message>
    <message>
        <source>Remote Restart</source>
        <translation>Remote Restart</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Remote Shutdown</translation>
    </message>
    <message>
        <source>Countdown ends auto restart</source>
        <translation>Countdown ends auto restart</translation>
    </message>
    <message>
        <source>Countdown ends auto shutdown</source>
        <translation>Countdown ends auto shutdown</translation>
    </message>
    <message>
        <source>Cancel restart</source>
        <translation>Cancel restart</translation>
    </message>
    <message>
        <source>Cancel shutdown</source>
        <translation>Cancel shutdown</translation>
    </message>
    <message>
        <source>The device is enabled normally</source>
        <translation>The device is enabled normally</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>Confirm restart?</translation>
    </message>
    <message>
        <source>Confirm shutdown</source>
        <translation>Confirm shutdown?</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>shutdown</source>
        <translation>Shutdown</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>Are you sure you want to log out?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>login success</source>
        <translation>login success</translation>
    </message>
    <message>
        <source>login failure</source>
        <translation>login failure</translation>
    </message>
    <message>
        <source>Export log (do not unplug USB)</source>
        <translation>Export log (do not unplug USB)</translation>
    </message>
</context>
</TS>