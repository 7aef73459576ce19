<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KyAIChartView</name>
    <message>
        <source>Participation</source>
        <translation>Participation Rate</translation>
    </message>
    <message>
        <source>ActivityRate</source>
        <translation>Active Rate</translation>
    </message>
    <message>
        <source>HeadupRate</source>
        <translation>Headup Rate</translation>
    </message>
</context>
<context>
    <name>KyCalendar</name>
    <message>
        <source>Mo</source>
        <translation>MON</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>TUE</translation>
    </message>
    <message>
        <source>We</source>
        <translation>WED</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>THU</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>FRI</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>SAT</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>SUN</translation>
    </message>
</context>
<context>
    <name>KyCalendarWidget</name>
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
    <name>KyCountdownDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>KyCustomValueDialog</name>
    <message>
        <source>effective value</source>
        <translation>Valid range</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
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
    <name>KyDVDDiskTipButton</name>
    <message>
        <source>disc</source>
        <translation>disc</translation>
    </message>
</context>
<context>
    <name>KyDeviceBatteryTip</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>电量低于20%，请尽快充电</source>
        <translation>The battery level is below 20%, please charge it as soon as possible</translation>
    </message>
    <message>
        <source>电量低于10%，</source>
        <translation>If the battery level is below 10%,</translation>
    </message>
    <message>
        <source>后自动关机</source>
        <translation>Automatic shutdown afterwards</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Battery level below 5%</source>
        <translation>Battery level below 5%</translation>
    </message>
    <message>
        <source>Automatic shutdown afterwards</source>
        <translation>Automatic shutdown afterwards</translation>
    </message>
</context>
<context>
    <name>KyLanInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>ip地址：</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>是否修改网络设置？</source>
        <translation>Change network settings?</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>Network Adnormal</translation>
    </message>
    <message>
        <source>是否进行网络配置？</source>
        <translation>Configure the network?</translation>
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
    <name>KyLoginButton</name>
    <message>
        <source>hello</source>
        <translation>Hello</translation>
    </message>
</context>
<context>
    <name>KyMaterialWidget</name>
    <message>
        <source>本地文件夹</source>
        <translation>Local Folder</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>edit</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>默认素材</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>暂无内容</source>
        <translation>No Content</translation>
    </message>
    <message>
        <source>选择素材</source>
        <translation>Select Material</translation>
    </message>
    <message>
        <source>插入U盘导入素材</source>
        <translation>Insert USB to import</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>KyPageBlockDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>确定停止直播？</source>
        <translation>Are you sure you want to end the Live stream?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>停止直播</source>
        <translation>Stop Live Stream</translation>
    </message>
</context>
<context>
    <name>KyPageQRDiaog</name>
    <message>
        <source>扫描二维码加入直播间</source>
        <translation>Scan the QR code to enter Live stream</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KyScreenLockLayer</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>息屏</source>
        <translation>Eco screen</translation>
    </message>
    <message>
        <source>请输入锁屏密码</source>
        <translation>Enter lock screen password</translation>
    </message>
    <message>
        <source>密码错误请重新输入</source>
        <translation>Incorrect password, please retry</translation>
    </message>
</context>
<context>
    <name>KySimCardPopup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>移动网络</source>
        <translation>Mobile Network</translation>
    </message>
    <message>
        <source>移动网络需手动开启或关闭</source>
        <translation>Mobile network need to be manually enabled or disabled</translation>
    </message>
</context>
<context>
    <name>KyUDiskTipButton</name>
    <message>
        <source>udisk</source>
        <translation>USB</translation>
    </message>
</context>
<context>
    <name>KyUpdateDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>设备更新（更新过程中请不要断电）</source>
        <translation>Device Update(please do not power off during the updating)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>KyUpdateInfoDialog</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>MCU</source>
        <translation>MCU</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>检测到更新</source>
        <translation>Update detected</translation>
    </message>
    <message>
        <source>更新进度</source>
        <translation>Update progress</translation>
    </message>
    <message>
        <source>更新过程中请勿关机或断电</source>
        <translation>Do not power off during the update</translation>
    </message>
    <message>
        <source>如果弹窗未自动关闭点我</source>
        <translation>If the pop - up doesn't close automatically, click me</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>KyUpdateTipButton</name>
    <message>
        <source>检测到更新</source>
        <translation>Update detected</translation>
    </message>
</context>
<context>
    <name>KyWifiConnectDialog</name>
    <message>
        <source>Enter Wifi password</source>
        <translation>Enter Wifi password</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>wrong password</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>Connect</translation>
    </message>
</context>
<context>
    <name>KyWifiItemDelegate</name>
    <message>
        <source>disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>authentication</source>
        <translation>Authentication</translation>
    </message>
</context>
<context>
    <name>KyWifiListView</name>
    <message>
        <source>Enable Wifi to find available Wifi networks nearby.</source>
        <translation>Enable Wifi to find available Wifi networks nearby.</translation>
    </message>
    <message>
        <source>No available Wifi signal was found.</source>
        <translation>No available Wifi signal was found.</translation>
    </message>
</context>
<context>
    <name>KyZkTitleButtonWidget</name>
    <message>
        <source>Exit central control?</source>
        <translation>Exit central control?</translation>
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
        <source>Start updating</source>
        <translation>Start updating</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>In check</source>
        <translation>In check</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Updating</translation>
    </message>
    <message>
        <source>Update failed, try again later</source>
        <translation>Update failed, try again later</translation>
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
        <source>at least 8 characters</source>
        <translation>at least 8 characters</translation>
    </message>
    <message>
        <source>Are you sure you want to ignore this network?</source>
        <translation>Are you sure you want to ignore this network?</translation>
    </message>
    <message>
        <source>if you ignore this network and connect again, you need to fill in the wifi password.</source>
        <translation>if you ignore this network and connect again, you need to fill in the wifi password.</translation>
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
        <source>ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Confirm deletion of selected clips?</source>
        <translation>Confirm deletion of selected clips?</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
</TS>