<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>序列号</translation>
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
        <translation>SN</translation>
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
</TS>