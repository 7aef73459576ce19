<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <translation>Please enter the device ip address</translation>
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
        <translation>classroom</translation>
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
        <translation>operate</translation>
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
</TS>