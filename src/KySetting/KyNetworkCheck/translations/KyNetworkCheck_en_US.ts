<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ChannelListWidget</name>
    <message>
        <source>channel</source>
        <translation>Channel</translation>
    </message>
</context>
<context>
    <name>ChannelSettingTips</name>
    <message>
        <source>正在切换内网信道，请稍候...</source>
        <translation>Switching, please wait......</translation>
    </message>
</context>
<context>
    <name>ChannelStatusLabel</name>
    <message>
        <source>jicha</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>yiban</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>youxiu</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>ChannelStatusWidget</name>
    <message>
        <source>信道1</source>
        <translation>Channel 1</translation>
    </message>
    <message>
        <source>设为内网信道</source>
        <translation>Intranet</translation>
    </message>
</context>
<context>
    <name>KyNetworkCheck</name>
    <message>
        <source>serverConnect</source>
        <translation>Server Connection</translation>
    </message>
    <message>
        <source>networkStabilize</source>
        <translation>Network Stability</translation>
    </message>
    <message>
        <source>upSpeed</source>
        <translation>Upload Speed</translation>
    </message>
    <message>
        <source>downSpeed</source>
        <translation>Download Speed</translation>
    </message>
    <message>
        <source>networkTrack</source>
        <translation>Network Tracking</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Network detection in progress</source>
        <translation>Network detection in progress</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>  重新检测</source>
        <translation>  Retest</translation>
    </message>
    <message>
        <source>下载速度</source>
        <translation>Download Speed</translation>
    </message>
    <message>
        <source>上传速度</source>
        <translation>Upload Speed</translation>
    </message>
</context>
<context>
    <name>KyNetworkCheckButton</name>
    <message>
        <source>begin test</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>network normal</source>
        <translation>Network Normal</translation>
    </message>
    <message>
        <source>network abnormal</source>
        <translation>Network Abnormal</translation>
    </message>
    <message>
        <source>checking</source>
        <translation>Checking</translation>
    </message>
</context>
<context>
    <name>KyNetworkCheckCard</name>
    <message>
        <source>网卡信息</source>
        <translation>NIC Info</translation>
    </message>
    <message>
        <source>check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>检测详情</source>
        <translation>Test Details</translation>
    </message>
    <message>
        <source>  展开</source>
        <translation>  Expand</translation>
    </message>
    <message>
        <source>  收起</source>
        <translation>  Collapse</translation>
    </message>
    <message>
        <source>checking</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>rechecking</source>
        <translation>Recheck</translation>
    </message>
</context>
<context>
    <name>KyNetworkDetailInfoWidget</name>
    <message>
        <source>服务器连通性</source>
        <translation>Server Connectivity</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>Detect</translation>
    </message>
    <message>
        <source>检测详情</source>
        <translation>Test Details</translation>
    </message>
    <message>
        <source>  展开</source>
        <translation>  Expand</translation>
    </message>
    <message>
        <source>  收起</source>
        <translation>  Collapse</translation>
    </message>
    <message>
        <source>checking</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>rechecking</source>
        <translation>Recheck</translation>
    </message>
    <message>
        <source>check</source>
        <translation>Check</translation>
    </message>
</context>
<context>
    <name>NetworkConnectTestWidget</name>
    <message>
        <source>内网服务</source>
        <translation>Intranet</translation>
    </message>
    <message>
        <source>公网服务</source>
        <translation>Public Network</translation>
    </message>
    <message>
        <source>DNS服务</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>登录服务</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>互动服务</source>
        <translation>Interaction</translation>
    </message>
    <message>
        <source>直播服务</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>耗时：</source>
        <translation>Time Taken:</translation>
    </message>
</context>
<context>
    <name>NetworkStabilizeWidget</name>
    <message>
        <source>内网</source>
        <translation>Intranet</translation>
    </message>
    <message>
        <source>公网</source>
        <translation>Public Network</translation>
    </message>
    <message>
        <source>核心服务</source>
        <translation>Core Service</translation>
    </message>
    <message>
        <source>实时丢包率：</source>
        <translation>real-time loss rate</translation>
    </message>
</context>
<context>
    <name>NetworkStatusWidget</name>
    <message>
        <source>normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>checking</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>abnormal</source>
        <translation>Adnormal</translation>
    </message>
</context>
<context>
    <name>NetworkUpSpeedWidget</name>
    <message>
        <source>上行速度</source>
        <translation>Upload Speed</translation>
    </message>
    <message>
        <source>平均上行：</source>
        <translation>Average Upload Speed</translation>
    </message>
    <message>
        <source>实时上行：</source>
        <translation>Real-Time Upload</translation>
    </message>
    <message>
        <source>downSpeed</source>
        <translation>Download Speed</translation>
    </message>
    <message>
        <source>aver down</source>
        <translation>Average Download Speed</translation>
    </message>
    <message>
        <source>real time down</source>
        <translation>Real-Time Download</translation>
    </message>
</context>
</TS>