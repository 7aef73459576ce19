<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Ky3ClassHttpSession</name>
    <message>
        <source>create room success</source>
        <translation>创建房间成功</translation>
    </message>
    <message>
        <source>create room failed</source>
        <translation>创建房间失败</translation>
    </message>
    <message>
        <source>Edit room success</source>
        <translation>修改房间成功</translation>
    </message>
    <message>
        <source>Edit room failed</source>
        <translation>修改房间失败</translation>
    </message>
    <message>
        <source>Cancel registration successfully</source>
        <translation>取消报名成功</translation>
    </message>
    <message>
        <source>Sorry! Failed to cancel registration</source>
        <translation>抱歉！取消报名失败</translation>
    </message>
    <message>
        <source>3class basic error,token is empty.</source>
        <translation>令牌为空</translation>
    </message>
    <message>
        <source>3class basic error,tenantid is empty.</source>
        <translation>租户ID为空</translation>
    </message>
    <message>
        <source>time conflict</source>
        <translation>与其他房间时间冲突</translation>
    </message>
</context>
<context>
    <name>KyHttpSessionBase</name>
    <message>
        <source>json format error</source>
        <translation>JSON格式错误</translation>
    </message>
</context>
</TS>