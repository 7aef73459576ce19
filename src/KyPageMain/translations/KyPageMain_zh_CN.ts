<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>InfoListView</name>
    <message>
        <source>empty</source>
        <translation>暂无内容</translation>
    </message>
</context>
<context>
    <name>ItemDelegate</name>
    <message>
        <source>over</source>
        <translation>已结束</translation>
    </message>
    <message>
        <source>live</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>vk</source>
        <translation>微课</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>subject</source>
        <translation>学科</translation>
    </message>
    <message>
        <source>Interact</source>
        <translation>互动</translation>
    </message>
    <message>
        <source>roomid</source>
        <translation>房间号</translation>
    </message>
    <message>
        <source>speaker-p</source>
        <translation>主讲人</translation>
    </message>
    <message>
        <source>start interacting</source>
        <translation>开始互动</translation>
    </message>
    <message>
        <source>start live</source>
        <translation>开始直播</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>未开始</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>已结束</translation>
    </message>
    <message>
        <source>speakerYJ</source>
        <translation>主讲</translation>
    </message>
    <message>
        <source>listenerYJ</source>
        <translation>听讲</translation>
    </message>
    <message>
        <source>school</source>
        <translation>学校</translation>
    </message>
</context>
<context>
    <name>KyAIChartWidget</name>
    <message>
        <source>PersonCount</source>
        <translation>人数</translation>
    </message>
    <message>
        <source>BackBody</source>
        <translation>转身</translation>
    </message>
    <message>
        <source>BandDown</source>
        <translation>趴桌</translation>
    </message>
    <message>
        <source>HandRaise</source>
        <translation>举手</translation>
    </message>
    <message>
        <source>HeadDown</source>
        <translation>低头</translation>
    </message>
    <message>
        <source>HeadTurn</source>
        <translation>转头</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>站立</translation>
    </message>
    <message>
        <source>行为分析</source>
        <translation>行为分析</translation>
    </message>
    <message>
        <source>实时字幕</source>
        <translation>实时字幕</translation>
    </message>
    <message>
        <source>语速: </source>
        <translation>语速: </translation>
    </message>
    <message>
        <source>  平均语速:</source>
        <translation>  平均语速:</translation>
    </message>
    <message>
        <source>高频词</source>
        <translation>高频词</translation>
    </message>
    <message>
        <source>person</source>
        <translation>人</translation>
    </message>
    <message>
        <source>teacher</source>
        <translation>老师</translation>
    </message>
    <message>
        <source>student</source>
        <translation>学生</translation>
    </message>
</context>
<context>
    <name>KyLoginDlg</name>
    <message>
        <source>Password cannot be empty</source>
        <translation>密码不能为空</translation>
    </message>
    <message>
        <source>The account number or login password is incorrect</source>
        <translation>账号或登录密码错误</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>账号</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>账号格式不正确</source>
        <translation>账号格式不正确</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>请用 微信 扫码登录</source>
        <translation>请用 微信 扫码登录</translation>
    </message>
    <message>
        <source>未绑定平台快去绑定吧!</source>
        <translation>未绑定平台快去绑定吧!</translation>
    </message>
    <message>
        <source>扫码登录</source>
        <translation>扫码登录</translation>
    </message>
    <message>
        <source>账号登录</source>
        <translation>账号登录</translation>
    </message>
    <message>
        <source>请输入账号</source>
        <translation>请输入账号</translation>
    </message>
</context>
<context>
    <name>KyMainWidget</name>
    <message>
        <source>Classroom Control</source>
        <translation>录播中控</translation>
    </message>
    <message>
        <source>Composite frames</source>
        <translation>合成画面</translation>
    </message>
    <message>
        <source>Teacher close-up</source>
        <translation>老师特写</translation>
    </message>
    <message>
        <source>Teacher Panorama</source>
        <translation>老师全景</translation>
    </message>
    <message>
        <source>Student close-up</source>
        <translation>学生特写</translation>
    </message>
    <message>
        <source>Student Panorama</source>
        <translation>学生全景</translation>
    </message>
    <message>
        <source>PC frames</source>
        <translation>电脑画面</translation>
    </message>
    <message>
        <source>Writing frames</source>
        <translation>板书画面</translation>
    </message>
    <message>
        <source>Teach close-up</source>
        <translation>老师特写</translation>
    </message>
    <message>
        <source>Stop playing</source>
        <translation>停止播放</translation>
    </message>
    <message>
        <source>This feature is currently not available</source>
        <translation>该功能暂不可用</translation>
    </message>
</context>
<context>
    <name>KyPageMain</name>
    <message>
        <source>setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>network detection</source>
        <translation>网络检测</translation>
    </message>
    <message>
        <source>Reboot Recorde</source>
        <translation>重启录播</translation>
    </message>
    <message>
        <source>Shutdown Recorde</source>
        <translation>关闭录播</translation>
    </message>
    <message>
        <source>Classroom Control</source>
        <translation>录播中控</translation>
    </message>
    <message>
        <source>rec/live</source>
        <translation>录播/直播</translation>
    </message>
    <message>
        <source>virtual microcourse</source>
        <translation>虚拟微课</translation>
    </message>
    <message>
        <source>remote interaction</source>
        <translation>远程互动</translation>
    </message>
    <message>
        <source>file manager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>network authentication</source>
        <translation>网络认证</translation>
    </message>
    <message>
        <source>main page</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Permanent class</source>
        <translation>永久课</translation>
    </message>
    <message>
        <source>人数：0人</source>
        <translation>人数：0人</translation>
    </message>
    <message>
        <source>举手：0人</source>
        <translation>举手：0人</translation>
    </message>
    <message>
        <source>站立：0人</source>
        <translation>站立：0人</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>优盘</source>
        <translation>优盘</translation>
    </message>
    <message>
        <source>磁盘使用率</source>
        <translation>磁盘使用率</translation>
    </message>
    <message>
        <source>电池电量</source>
        <translation>电池电量</translation>
    </message>
    <message>
        <source>无线</source>
        <translation>无线</translation>
    </message>
    <message>
        <source>有线</source>
        <translation>有线</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>（无教室信息）</source>
        <translation>（无教室信息）</translation>
    </message>
    <message>
        <source>永久课</source>
        <translation>永久课</translation>
    </message>
    <message>
        <source>今日预约</source>
        <translation>今日预约</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>person</source>
        <translation>人</translation>
    </message>
    <message>
        <source>person count</source>
        <translation>人数</translation>
    </message>
    <message>
        <source>hands up</source>
        <translation>举手</translation>
    </message>
    <message>
        <source>stand</source>
        <translation>站立</translation>
    </message>
</context>
<context>
    <name>KyZKDeviceAddDialog</name>
    <message>
        <source>IP addresses cannot be null</source>
        <translation>IP地址不能为空</translation>
    </message>
    <message>
        <source>The IP address is incorrect</source>
        <translation>IP地址不正确</translation>
    </message>
    <message>
        <source>请输入设备ip地址</source>
        <translation>请输入设备ip地址</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesListDelegate</name>
    <message>
        <source>Cancel Add</source>
        <translation>取消添加</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Join Device</source>
        <translation>进入设备</translation>
    </message>
    <message>
        <source>online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>离线</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesMainWidget</name>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesModel</name>
    <message>
        <source>Serial number</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>教室</translation>
    </message>
    <message>
        <source>IP Addr</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Device Model</source>
        <translation>设备型号</translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation>版本号</translation>
    </message>
    <message>
        <source>operate</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesTableDelegate</name>
    <message>
        <source>Cancel Add</source>
        <translation>取消添加</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>添加到常用</translation>
    </message>
    <message>
        <source>Join Device</source>
        <translation>进入设备</translation>
    </message>
</context>
<context>
    <name>KyZKToolButtonWidget</name>
    <message>
        <source>返回中控</source>
        <translation>返回中控</translation>
    </message>
    <message>
        <source>收起</source>
        <translation>收起</translation>
    </message>
</context>
<context>
    <name>KyZKUpdatePrompt</name>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Do you want to switch to the new central control version?</source>
        <translation>是否切换到新版本中控？</translation>
    </message>
    <message>
        <source>The recording version is too old, please upgrade.</source>
        <translation>录播版本过低，请升级。</translation>
    </message>
    <message>
        <source>Do you want to update to the new central control version via USB flash drive?</source>
        <translation>是否通过U盘升级到新版本中控？</translation>
    </message>
</context>
<context>
    <name>KyZizovEdurDevicesListWidget</name>
    <message>
        <source>Searching</source>
        <translation>搜索中</translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation>自动搜索</translation>
    </message>
    <message>
        <source>The device already exists</source>
        <translation>设备已经存在</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>教室录播中控</source>
        <translation>教室录播中控</translation>
    </message>
    <message>
        <source>教室 /IP /SN号</source>
        <translation>教室 /IP /SN号</translation>
    </message>
    <message>
        <source>暂无设备</source>
        <translation>暂无设备</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <source>已添加设备</source>
        <translation>已添加设备</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>卡片</source>
        <translation>卡片</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>列表</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Behavioral analysis has been turned off</source>
        <translation>行为分析已关闭</translation>
    </message>
    <message>
        <source>Video source is not enabled</source>
        <translation>视频源未开启</translation>
    </message>
    <message>
        <source>No video feed</source>
        <translation>无视频信号</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>device is not bound</source>
        <translation>设备未绑定</translation>
    </message>
    <message>
        <source>network exception</source>
        <translation>网络异常</translation>
    </message>
    <message>
        <source>service exception</source>
        <translation>服务异常</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>file is corrupted</source>
        <translation>文件已损坏</translation>
    </message>
    <message>
        <source>verification failed</source>
        <translation>校验失败</translation>
    </message>
    <message>
        <source>type does not match</source>
        <translation>类型不匹配</translation>
    </message>
    <message>
        <source>no updates available</source>
        <translation>暂无可用更新</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>正在导出</translation>
    </message>
    <message>
        <source>Export successfully</source>
        <translation>导出成功</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>正在导入</translation>
    </message>
    <message>
        <source>Import successful. It will restart automatically</source>
        <translation>导入成功，即将自动重启</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>导入失败</translation>
    </message>
    <message>
        <source>The device is disabled and cannot start live streaming and recording</source>
        <translation>设备已被禁用，无法直播和录制</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>No update package detected</source>
        <translation>未检测到升级包</translation>
    </message>
    <message>
        <source>Update detected</source>
        <translation>检测到更新</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Device update (don't power down, reboot automatically)</source>
        <translation>设备更新（请勿断电，完成后自动重启）</translation>
    </message>
    <message>
        <source>It is the latest version</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>Update has been cancelled</source>
        <translation>更新已取消</translation>
    </message>
    <message>
        <source>Successful update about to reboot</source>
        <translation>更新成功，即将重启</translation>
    </message>
    <message>
        <source>Remote Restart</source>
        <translation>远程重启</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>远程关机</translation>
    </message>
    <message>
        <source>Countdown ends auto restart</source>
        <translation>倒计时结束后自动重启</translation>
    </message>
    <message>
        <source>Countdown ends auto shutdown</source>
        <translation>倒计时结束后自动关机</translation>
    </message>
    <message>
        <source>Cancel restart</source>
        <translation>取消重启</translation>
    </message>
    <message>
        <source>Cancel shutdown</source>
        <translation>取消关机</translation>
    </message>
    <message>
        <source>The device is enabled normally</source>
        <translation>设备已恢复正常使用</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>确定重启？</translation>
    </message>
    <message>
        <source>Confirm shutdown</source>
        <translation>确定关机？</translation>
    </message>
    <message>
        <source>reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>shutdown</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>确定退出登录？</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>login success</source>
        <translation>登录成功</translation>
    </message>
    <message>
        <source>login failure</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>Export log (do not unplug USB)</source>
        <translation>导出日志（导出过程中请不要拔出U盘）</translation>
    </message>
</context>
</TS>