<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KyAdvancePasswd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>输入密码</source>
        <translation>Input Password</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Invalid Password</translation>
    </message>
</context>
<context>
    <name>KyBaseLiveRecSetting</name>
    <message>
        <source>The push stream uses the live main codestream parameters</source>
        <translation>Push stream using main live parameters</translation>
    </message>
    <message>
        <source>开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>同时开启平台和三方推流，若出现视频卡顿，请尝试减少推流数量</source>
        <translation>If video lag occurs with both platform and third-party streaming enabled, reduce the number of streams</translation>
    </message>
    <message>
        <source>平台直播</source>
        <translation>Platform Live Streaming</translation>
    </message>
    <message>
        <source>开机自动开始</source>
        <translation>Auto-start at boot</translation>
    </message>
    <message>
        <source>输入流地址</source>
        <translation>Input Stream Address</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>单文件时长</source>
        <translation>Duration of a Single File</translation>
    </message>
    <message>
        <source>循环录制</source>
        <translation>Loop Recording</translation>
    </message>
    <message>
        <source>录制到U盘</source>
        <translation>Save to USB</translation>
    </message>
    <message>
        <source>第三方推流</source>
        <translation>Third-party ingestion</translation>
    </message>
</context>
<context>
    <name>KyBaseSetting</name>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>时间校准</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>回收站自动清理</source>
        <translation>Recycle Bin automatically cleaned</translation>
    </message>
    <message>
        <source>天前的视频</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>内存使用率：</source>
        <translation>RAM usage</translation>
    </message>
    <message>
        <source>CPU使用率：</source>
        <translation>CPU usage</translation>
    </message>
    <message>
        <source>语言切换</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>字体滚动</source>
        <translation>Font scrolling</translation>
    </message>
    <message>
        <source>系统时区</source>
        <translation>Time Zone:</translation>
    </message>
    <message>
        <source>系统时间</source>
        <translation>System Time</translation>
    </message>
    <message>
        <source>磁盘空间</source>
        <translation>Disk Space</translation>
    </message>
    <message>
        <source>运行内存：</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>设备编号：</source>
        <translation>Device ID:</translation>
    </message>
    <message>
        <source>录播系统：</source>
        <translation>Recording  system:</translation>
    </message>
    <message>
        <source>设备型号：</source>
        <translation>Device Model:</translation>
    </message>
    <message>
        <source>板载传感器1温度</source>
        <translation>Onboard Sensor 1 Temp</translation>
    </message>
    <message>
        <source>板载传感器2温度</source>
        <translation>Onboard Sensor 2 Temp</translation>
    </message>
    <message>
        <source>板载传感器3温度</source>
        <translation>Onboard Sensor 3 Temp</translation>
    </message>
    <message>
        <source>板载传感器4温度</source>
        <translation>Onboard Sensor 4 Temp</translation>
    </message>
    <message>
        <source>CPU温度</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>电池温度</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>软件</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>硬件</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>系统</source>
        <translation>System</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>温度：</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>版本：</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Time sync failure</source>
        <translation>Time sync failure</translation>
    </message>
    <message>
        <source>Time syncing</source>
        <translation>Time syncing</translation>
    </message>
    <message>
        <source>Sync time</source>
        <translation>Sync Time</translation>
    </message>
    <message>
        <source>Time sync successful</source>
        <translation>Time sync successful</translation>
    </message>
</context>
<context>
    <name>KyIPConfig</name>
    <message>
        <source>自动</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>subnet mask</translation>
    </message>
    <message>
        <source>网关</source>
        <translation>gateway</translation>
    </message>
    <message>
        <source>硬件地址</source>
        <translation>hardware address</translation>
    </message>
    <message>
        <source>IPV6链路地址</source>
        <translation>IPv6 link address</translation>
    </message>
    <message>
        <source>IPV6公网地址</source>
        <translation>IPv6 public address</translation>
    </message>
</context>
<context>
    <name>KyLanguageChangeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>切换语言需要重新启动录播主机</source>
        <translation>Switching of languages requires rebooting main host device</translation>
    </message>
    <message>
        <source>确定切换吗？</source>
        <translation>Are you sure you want to switch language?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KyNetworkSetting</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>outer net</source>
        <translation>outer net</translation>
    </message>
    <message>
        <source>inner net</source>
        <translation>inner net</translation>
    </message>
</context>
<context>
    <name>KyOtherSetting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>AI分析</source>
        <translation>AI analysis</translation>
    </message>
    <message>
        <source>文件上传</source>
        <translation>File upload</translation>
    </message>
    <message>
        <source>智能笔</source>
        <translation>Smart Pen</translation>
    </message>
</context>
<context>
    <name>KyPageSetting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>    返回</source>
        <translation>    Back</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>直播/录制</source>
        <translation>Live/Rec</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>网络设置</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>音频设置</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>视频设置</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>导播设置</source>
        <translation>Director</translation>
    </message>
    <message>
        <source>录制/直播</source>
        <translation>Rec/Live</translation>
    </message>
    <message>
        <source>远程互动</source>
        <translation>Remote Collaboration</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>System</translation>
    </message>
    <message>
        <source>其它设置</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>Connect</translation>
    </message>
</context>
<context>
    <name>KyPageZoneWidget</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KySettingHTTP</name>
    <message>
        <source>Invalid URL</source>
        <translation>Invalid URL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save successed</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Save failed, ip address collision:</source>
        <translation>Save failed, IP address duplicated</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Infinite time</source>
        <translation>Infinite time</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Custom single file duration</source>
        <translation>Custom single file duration</translation>
    </message>
    <message>
        <source>Automatically record to another file after exceeded</source>
        <translation>Automatically record to another file after exceeded</translation>
    </message>
    <message>
        <source>The file loops through the recording</source>
        <translation>File loop recording</translation>
    </message>
    <message>
        <source>Record the file to both local and USB drive simultaneously</source>
        <translation>Record the file to both local and USB drive simultaneously</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>SouthKorea</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>config error</source>
        <translation>config error</translation>
    </message>
</context>
</TS>