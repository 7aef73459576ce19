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
</context>
</TS>