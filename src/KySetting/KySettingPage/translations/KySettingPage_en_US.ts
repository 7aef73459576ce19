<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KyAActivitySetting</name>
    <message>
        <source>Switching protocols requires a reboot of the device, is it a reboot?</source>
        <translation>Switching protocols requires a reboot of the device. Reboot now?</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>主讲设置</source>
        <translation>Lecture Setup</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>RES</translation>
    </message>
    <message>
        <source>码率</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>听讲设置</source>
        <translation>listening settings</translation>
    </message>
    <message>
        <source>监听端口</source>
        <translation>Listening Port</translation>
    </message>
    <message>
        <source>呼叫速率</source>
        <translation>Call Rate</translation>
    </message>
    <message>
        <source>启动注册</source>
        <translation>Registration</translation>
    </message>
    <message>
        <source>自动接听</source>
        <translation>Automatic Answering</translation>
    </message>
    <message>
        <source>H323设置</source>
        <translation>H323 Settings</translation>
    </message>
    <message>
        <source>网关</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>显示名字</source>
        <translation>Display Name</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Server Port</translation>
    </message>
    <message>
        <source>比特率</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>传输协议</source>
        <translation>Transmission Protocol</translation>
    </message>
    <message>
        <source>SIP注册</source>
        <translation>SIP Registration</translation>
    </message>
    <message>
        <source>代理服务器</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>验证名</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <source>协议选择</source>
        <translation>Protocol Selection</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>KyAISetting</name>
    <message>
        <source>AI分析模式一</source>
        <translation>AI Analysis Model I</translation>
    </message>
    <message>
        <source>AI分析模式二</source>
        <translation>AI Analysis Model II</translation>
    </message>
    <message>
        <source>行为分析</source>
        <translation>Behavioral analysis</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>相机位置</source>
        <translation>Cam Position</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Mid</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>教师全景</source>
        <translation>Tr Panorama</translation>
    </message>
    <message>
        <source>学生全景</source>
        <translation>St Panorama</translation>
    </message>
    <message>
        <source>学生全景1</source>
        <translation>Student Panorama1</translation>
    </message>
    <message>
        <source>学生全景2</source>
        <translation>Student Panorama2</translation>
    </message>
    <message>
        <source>识别方式</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>本地离线</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>实时在线</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>角色区分</source>
        <translation>Role Differentiation</translation>
    </message>
    <message>
        <source>数据展示</source>
        <translation>Data Display</translation>
    </message>
    <message>
        <source>举手、趴桌、站立等数量展示</source>
        <translation>Specific Quantity Display</translation>
    </message>
    <message>
        <source>自动下载</source>
        <translation>Automatic Download</translation>
    </message>
    <message>
        <source>生成类别</source>
        <translation>Category Generation</translation>
    </message>
    <message>
        <source>直播报告</source>
        <translation>Live Report</translation>
    </message>
    <message>
        <source>录制报告</source>
        <translation>Recording Report</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>语音识别</source>
        <translation>ASR</translation>
    </message>
    <message>
        <source>首页数据展示</source>
        <translation>Home data display</translation>
    </message>
    <message>
        <source>报告生成</source>
        <translation>Report Generation</translation>
    </message>
    <message>
        <source>结束后自动生成并下载AI分析报告到本地文件管理</source>
        <translation>After completion, auto-generate and download the AI analysis report to local file management</translation>
    </message>
    <message>
        <source>（请结束后2分钟，到对应文件夹内查看下载报告）</source>
        <translation>(Please check the downloaded report in the folder after 2 minutes)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>KyAddDlg</name>
    <message>
        <source>VISCA</source>
        <translation>VISCA</translation>
    </message>
    <message>
        <source>CAVISCA</source>
        <translation>CAVISCA</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>新增设备</source>
        <translation>New Equipment</translation>
    </message>
    <message>
        <source>码流地址</source>
        <translation>Stream Address</translation>
    </message>
    <message>
        <source>请输入码流地址</source>
        <translation>Please enter stream address</translation>
    </message>
    <message>
        <source>码流地址不可为空</source>
        <translation>Stream Address cannot be empty</translation>
    </message>
    <message>
        <source>账号</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>请输入账号</source>
        <translation>Please enter an account</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Please enter the password</translation>
    </message>
    <message>
        <source>端口编号</source>
        <translation>Port Number</translation>
    </message>
    <message>
        <source>请输入端口编号</source>
        <translation>Please enter the Port Number</translation>
    </message>
    <message>
        <source>端口协议</source>
        <translation>Port Protocol</translation>
    </message>
    <message>
        <source>控制</source>
        <translation>Control</translation>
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
    <name>KyAudioSetting2</name>
    <message>
        <source>无线圆盘麦</source>
        <translation>Wireless circular mic</translation>
    </message>
    <message>
        <source>无线麦克风</source>
        <translation>Wireless Mic</translation>
    </message>
    <message>
        <source>回音消除</source>
        <translation>AEC</translation>
    </message>
    <message>
        <source>扩音</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>配对</source>
        <translation>pair</translation>
    </message>
    <message>
        <source>内置扬声器</source>
        <translation>Speakers</translation>
    </message>
    <message>
        <source>输入设置</source>
        <translation>Input Settings</translation>
    </message>
    <message>
        <source>输入源</source>
        <translation>Input Source</translation>
    </message>
    <message>
        <source>输入降噪</source>
        <translation>Input Noise Reduction</translation>
    </message>
    <message>
        <source>输入音量</source>
        <translation>Input Volume</translation>
    </message>
    <message>
        <source>开始检测</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>绿色范围内效果最佳</source>
        <translation>Best performance in green range</translation>
    </message>
    <message>
        <source>输出设置</source>
        <translation>Output Settings</translation>
    </message>
    <message>
        <source>输出源</source>
        <translation>Output Source</translation>
    </message>
    <message>
        <source>输出音量</source>
        <translation>Output Volume</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>stop detect</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>start detect</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>KyAudioSoundWaveWgt</name>
    <message>
        <source>Scope of proposal</source>
        <translation>Suggested range</translation>
    </message>
</context>
<context>
    <name>KyAutoFullSetting</name>
    <message>
        <source>Permanently</source>
        <translation>Permanently</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>超时后切换到</source>
        <translation>switch to</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Longest retention time</source>
        <translation>Longest retention time </translation>
    </message>
    <message>
        <source>The time is at least 5 seconds</source>
        <translation>The time is at least 5 seconds</translation>
    </message>
    <message>
        <source>(至少5秒)</source>
        <translation>(at least 5 s)</translation>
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
    <name>KyBindSetting</name>
    <message>
        <source>checking</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Platform address error please check</source>
        <translation>Please check the Platform Address</translation>
    </message>
    <message>
        <source>The device is unbound, please bind</source>
        <translation>Device not linked, please link</translation>
    </message>
    <message>
        <source>please select</source>
        <translation>Please select</translation>
    </message>
    <message>
        <source>The school code does not exist</source>
        <translation>No school ID</translation>
    </message>
    <message>
        <source>bind succeed</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>unbind succeed</source>
        <translation>unbind succeed</translation>
    </message>
    <message>
        <source>Unbinding failed</source>
        <translation>Unbinding failed</translation>
    </message>
    <message>
        <source>The account has been logged in, please log out first and then unbind it</source>
        <translation>The account is logged in, please log out first and then unbind</translation>
    </message>
    <message>
        <source>Determine the detaching equipment</source>
        <translation>Unlink this device?</translation>
    </message>
    <message>
        <source>Use cautiously for unbinding due to server address changes</source>
        <translation>Only for unlinking after a server address change; use with care</translation>
    </message>
    <message>
        <source>学校：</source>
        <translation>School:</translation>
    </message>
    <message>
        <source>教学楼：</source>
        <translation>Teaching Building:</translation>
    </message>
    <message>
        <source>楼层：</source>
        <translation>Floor:</translation>
    </message>
    <message>
        <source>教室：</source>
        <translation>Classroom:</translation>
    </message>
    <message>
        <source>例</source>
        <translation>eg.</translation>
    </message>
    <message>
        <source>6位学校码</source>
        <translation>6-digit School ID</translation>
    </message>
    <message>
        <source>学校码：</source>
        <translation>School ID</translation>
    </message>
    <message>
        <source>学校码无效</source>
        <translation>Invalid School ID</translation>
    </message>
    <message>
        <source>请选择教学楼</source>
        <translation>Please select a building</translation>
    </message>
    <message>
        <source>请选择楼层</source>
        <translation>Please select a floor</translation>
    </message>
    <message>
        <source>请选择教室</source>
        <translation>Please select a classroom</translation>
    </message>
    <message>
        <source>服务器：</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>平台地址：</source>
        <translation>Platform Address:</translation>
    </message>
    <message>
        <source>平台地址无效</source>
        <translation>Invalid Platform Address</translation>
    </message>
    <message>
        <source>强制解绑</source>
        <translation>Mandatory Unbinding</translation>
    </message>
    <message>
        <source>解绑</source>
        <translation>Unbind</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>KyCameraSearchDlg</name>
    <message>
        <source>发现</source>
        <translation>Discover</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>设备码流地址</source>
        <translation>Device Stream Address</translation>
    </message>
    <message>
        <source>是否添加</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Initialize</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Searching</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>added</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>Not added</source>
        <translation>Not Added</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialization</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>No free address in this network</source>
        <translation>No free address in this network</translation>
    </message>
    <message>
        <source>Camera initialized. Rebooting.</source>
        <translation>Camera initialized. Rebooting.</translation>
    </message>
</context>
<context>
    <name>KyChannelEditDlg</name>
    <message>
        <source>修改通道名称</source>
        <translation>Please modify the channel name</translation>
    </message>
    <message>
        <source>通道名称不能多于4个字符</source>
        <translation>The channel name cannot be longer than 4 characters</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The name cannot be empty</source>
        <translation>The name cannot be empty</translation>
    </message>
    <message>
        <source>The name already exists</source>
        <translation>The name already exists</translation>
    </message>
</context>
<context>
    <name>KyDirectMeeting</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Mic</translation>
    </message>
    <message>
        <source>视频画面</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>预置位</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>是否开启</source>
        <translation>On/Off</translation>
    </message>
    <message>
        <source>No one speaks</source>
        <translation>No one speaks</translation>
    </message>
    <message>
        <source>Direct switch</source>
        <translation>Direct switch</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>KyDirectSetting</name>
    <message>
        <source>自动轮巡</source>
        <translation>Automatic patrol</translation>
    </message>
    <message>
        <source>会议模式</source>
        <translation>Mode of meeting</translation>
    </message>
    <message>
        <source>全自动</source>
        <translation>Full Auto</translation>
    </message>
</context>
<context>
    <name>KyFileSetting</name>
    <message>
        <source>The address cannot be empty</source>
        <translation>The address cannot be empty</translation>
    </message>
    <message>
        <source>The FTP information is incorrect</source>
        <translation>The FTP information is incorrect</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>平台类型</source>
        <translation>Platform Type</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>平台地址</source>
        <translation>Platform Address</translation>
    </message>
    <message>
        <source>例:192.168.1.100</source>
        <translation>Example: 192.168.1.100</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>Please enter Username</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Please enter the password</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>请输入端口</source>
        <translation>Please enter port</translation>
    </message>
    <message>
        <source>上传目录</source>
        <translation>Upload Directory</translation>
    </message>
    <message>
        <source>自动新建目录，请输入目录名称</source>
        <translation>Auto-create directory, enter name</translation>
    </message>
    <message>
        <source>是否开启</source>
        <translation>On/Off</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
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
    <name>KyLiveRecordSetting</name>
    <message>
        <source>record bitrate 1000-40000,live bitrate 500-6000</source>
        <translation>Record Bitrate 1000-40000,Live Bitrate 500-6000</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>RES</translation>
    </message>
    <message>
        <source>帧率</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>文件格式</source>
        <translation>File Format</translation>
    </message>
    <message>
        <source>码率</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>编码格式</source>
        <translation>Encoding Formats</translation>
    </message>
    <message>
        <source>关键帧间隔</source>
        <translation>key frame interval</translation>
    </message>
    <message>
        <source>录制设置</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>资源录制设置</source>
        <translation>Rec Settings</translation>
    </message>
    <message>
        <source>自动编码</source>
        <translation>Auto Coding</translation>
    </message>
    <message>
        <source>录制参数设置后，应用到所有通道</source>
        <translation>After setting, apply to all channels</translation>
    </message>
    <message>
        <source>平台直播-主码流</source>
        <translation>Live Setting - Master Stream</translation>
    </message>
    <message>
        <source>平台直播-子码流</source>
        <translation>Live Setting - Sub Stream</translation>
    </message>
    <message>
        <source>公网直播</source>
        <translation>Public Network Live</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>KyManageCamerasDlg</name>
    <message>
        <source>管理摄像头</source>
        <translation>Camera Manager</translation>
    </message>
    <message>
        <source>设备码流地址</source>
        <translation>Device Stream Address</translation>
    </message>
    <message>
        <source>启用云台</source>
        <translation>Enable PTZ</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>发现新设备</source>
        <translation>Discover Devices</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>新增设备</source>
        <translation>New Equipment</translation>
    </message>
    <message>
        <source>ture</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>false</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>The device is already in use and cannot be edited</source>
        <translation>The device is already in use and cannot be edited</translation>
    </message>
    <message>
        <source>The device is already in use and cannot be delete</source>
        <translation>The device is already in use and cannot be deleted</translation>
    </message>
    <message>
        <source>Whether to remove this device?</source>
        <translation>Are you sure you want to remove this device?</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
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
    <name>KyRestoreDefaultDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>格式化磁盘</source>
        <translation>Format the Disk</translation>
    </message>
    <message>
        <source>解绑设备</source>
        <translation>Unbind Device</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Factory Reset</translation>
    </message>
    <message>
        <source>清空所有用户设置，请谨慎操作</source>
        <translation>Clearing user settings. Proceed with caution</translation>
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
    <name>KySettingHTTP</name>
    <message>
        <source>Invalid URL</source>
        <translation>Invalid URL</translation>
    </message>
</context>
<context>
    <name>KySourceLoop</name>
    <message>
        <source>教师全景</source>
        <translation>Tr Panorama</translation>
    </message>
    <message>
        <source>间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>有效时间 1-360 秒</source>
        <translation>Valid time 1-360 seconds</translation>
    </message>
    <message>
        <source>保留时间</source>
        <translation>Retention time</translation>
    </message>
    <message>
        <source>开启后不轮巡并根据灵敏度设置自动切换</source>
        <translation>Activates without patrol and auto-switches based on sensitivity</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>automatic switching</source>
        <translation> automatic switching</translation>
    </message>
    <message>
        <source>Please check the time setting as it is out of range</source>
        <translation>Please check the time setting as it is out of range</translation>
    </message>
    <message>
        <source>PPT自动切换</source>
        <translation>PPT auto switch</translation>
    </message>
</context>
<context>
    <name>KySwitchCHDlg</name>
    <message>
        <source>切换设备</source>
        <translation>Switch Equipment</translation>
    </message>
    <message>
        <source>新增设备</source>
        <translation>New Equipment</translation>
    </message>
    <message>
        <source>设备码流地址</source>
        <translation>Device Stream Address</translation>
    </message>
    <message>
        <source>启用云台</source>
        <translation>Enable PTZ</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ture</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>false</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>KySysSetting</name>
    <message>
        <source>never</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Auto Sleep</source>
        <translation>Auto Sleep</translation>
    </message>
    <message>
        <source>Auto Off</source>
        <translation>Auto Off</translation>
    </message>
    <message>
        <source>Please bind and then check for updates</source>
        <translation>Please bind and then check for updates</translation>
    </message>
    <message>
        <source>checking</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>local update</source>
        <translation>Local Update</translation>
    </message>
    <message>
        <source>online update</source>
        <translation>Online Update</translation>
    </message>
    <message>
        <source>USB not detected</source>
        <translation>USB not detected</translation>
    </message>
    <message>
        <source>Whether it is formatted or not?</source>
        <translation>Format the hard disk?</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formatting</translation>
    </message>
    <message>
        <source>Start formatting</source>
        <translation>Formatting</translation>
    </message>
    <message>
        <source>format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Formatting complete</source>
        <translation>Formatting complete</translation>
    </message>
    <message>
        <source>Formatting now</source>
        <translation>Formatting</translation>
    </message>
    <message>
        <source>No Harddisk found</source>
        <translation>No Harddisk found</translation>
    </message>
    <message>
        <source>Disk cannot be uninstalled</source>
        <translation>Disk can't unload</translation>
    </message>
    <message>
        <source>Recording now</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>No proper zoning</source>
        <translation>No suitable partition</translation>
    </message>
    <message>
        <source>Check failed, try again later</source>
        <translation>Check failed, try again later</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select the download directory</source>
        <translation>Please select the download directory</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Select File</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>Restoring factory settings</translation>
    </message>
    <message>
        <source>自动息屏</source>
        <translation>Auto screen off</translation>
    </message>
    <message>
        <source>通电自动开机</source>
        <translation>Auto power on when plugged in</translation>
    </message>
    <message>
        <source>远程开机</source>
        <translation>Remote power on</translation>
    </message>
    <message>
        <source>允许USB拷贝</source>
        <translation>Allow USB copying</translation>
    </message>
    <message>
        <source>磁盘</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>格式化</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>在线更新</source>
        <translation>Online Update</translation>
    </message>
    <message>
        <source>本地更新</source>
        <translation>Local Update</translation>
    </message>
    <message>
        <source>调试</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>系统</source>
        <translation>System</translation>
    </message>
    <message>
        <source>导出配置</source>
        <translation>Export Config</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Import Config</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Factory Reset</translation>
    </message>
</context>
<context>
    <name>KyVideoChannel</name>
    <message>
        <source>Channel One</source>
        <translation>Channel One</translation>
    </message>
    <message>
        <source>Channel Two</source>
        <translation>Channel Two</translation>
    </message>
    <message>
        <source>Channel Three</source>
        <translation>Channel Three</translation>
    </message>
    <message>
        <source>Channel Four</source>
        <translation>Channel Four</translation>
    </message>
    <message>
        <source>Channel Five</source>
        <translation>Channel Five</translation>
    </message>
    <message>
        <source>Channel Six</source>
        <translation>Channel Six</translation>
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
        <source>通道一</source>
        <translation>Channel One</translation>
    </message>
    <message>
        <source>设备地址</source>
        <translation>Device Address</translation>
    </message>
    <message>
        <source>解绑</source>
        <translation>Unbind</translation>
    </message>
    <message>
        <source>是否开启</source>
        <translation>On/Off</translation>
    </message>
    <message>
        <source>切换</source>
        <translation>Switch</translation>
    </message>
</context>
<context>
    <name>KyVideoSettingWidget</name>
    <message>
        <source>视频通道</source>
        <translation>Video Channel</translation>
    </message>
    <message>
        <source>管理摄像头</source>
        <translation>Camera Manager</translation>
    </message>
    <message>
        <source>POE供电</source>
        <translation>POE Power Supply</translation>
    </message>
    <message>
        <source>跟踪机IP</source>
        <translation>Tracking IP</translation>
    </message>
    <message>
        <source>HDMI-OUT1输出</source>
        <translation>HDMI-OUT1</translation>
    </message>
    <message>
        <source>视频源</source>
        <translation>Video source</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>RES</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Composite frames</source>
        <translation>Composite frames</translation>
    </message>
    <message>
        <source>HDBaseT Powered</source>
        <translation>HDBaseT Power</translation>
    </message>
</context>
<context>
    <name>KyViverSettingWidget</name>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Device address</source>
        <translation>Device address</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>This computer</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>DNS server</source>
        <translation>DNS server</translation>
    </message>
    <message>
        <source>Set on this computer's own network settings</source>
        <translation>Set on this computer's own network settings</translation>
    </message>
    <message>
        <source>Reading the network settings</source>
        <translation>Reading the network settings</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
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
    <message>
        <source>Behavioral analysis video sources cannot be the same</source>
        <translation>Behavioral analysis video sources cannot be the same</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>low</source>
        <translation>L</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>Mid</translation>
    </message>
    <message>
        <source>high</source>
        <translation>H</translation>
    </message>
    <message>
        <source>veryhigh</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>pairing</source>
        <translation>pairing</translation>
    </message>
    <message>
        <source>Pairing failure</source>
        <translation>Pairing failure</translation>
    </message>
    <message>
        <source>Pairing successful</source>
        <translation>Pairing successful</translation>
    </message>
    <message>
        <source>pair</source>
        <translation>pair</translation>
    </message>
    <message>
        <source>Public Network Server(basic)</source>
        <translation>Public Network Server(basic)</translation>
    </message>
    <message>
        <source>Public Network Server(higher)</source>
        <translation>Public Network Server(higher)</translation>
    </message>
    <message>
        <source>Overseas Public Network Server</source>
        <translation>Overseas Public Network Server</translation>
    </message>
    <message>
        <source>Public Network Server</source>
        <translation>Public Network Server</translation>
    </message>
    <message>
        <source>Private Network Server</source>
        <translation>Private Network Server</translation>
    </message>
    <message>
        <source>Platform service exception</source>
        <translation>Platform service exception</translation>
    </message>
    <message>
        <source>Failed, The current equipment is bound to the classroom</source>
        <translation>Failed, this device is already bound to a classroom</translation>
    </message>
    <message>
        <source>Failed, The server has reached its maximum capacity</source>
        <translation>Failed, the server has reached its maximum capacity</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Composite screen recording configuration</source>
        <translation>CGI Rec Settings</translation>
    </message>
    <message>
        <source>Six resource screen recording settings</source>
        <translation>Recording settings of the six sources</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>RecycleBin</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
</context>
<context>
    <name>ShortCutWidget</name>
    <message>
        <source>ShortCut Stop</source>
        <translation>determine</translation>
    </message>
    <message>
        <source>ShortCut Start</source>
        <translation>modify</translation>
    </message>
    <message>
        <source>开始/停止录制</source>
        <translation>Start/Stop Recording</translation>
    </message>
    <message>
        <source>暂停/恢复录制</source>
        <translation>Pause/resume recording</translation>
    </message>
    <message>
        <source>显示/隐藏人像</source>
        <translation>Show/Hide Portrait</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>上一个视频源</source>
        <translation>Previous video source</translation>
    </message>
    <message>
        <source>下一个视频源</source>
        <translation>Next video source</translation>
    </message>
    <message>
        <source>绿幕IP</source>
        <translation>Green Screen IP</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
</context>
</TS>