<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>NetworkBase</name>
    <message>
        <source>Connect to the server failed</source>
        <translation>连接服务器失败</translation>
    </message>
    <message>
        <source>The account has been disabled</source>
        <translation>该账号已被禁用</translation>
    </message>
</context>
</TS>