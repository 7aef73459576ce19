<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Ky3ClassHttpSession</name>
    <message>
        <source>create room success</source>
        <translation>방을 만들었습니다</translation>
    </message>
    <message>
        <source>create room failed</source>
        <translation>방을 만들지 못했습니다</translation>
    </message>
    <message>
        <source>Edit room success</source>
        <translation>방을 수정했습니다</translation>
    </message>
    <message>
        <source>Edit room failed</source>
        <translation>방을 수정하지 못했습니다</translation>
    </message>
    <message>
        <source>Cancel registration successfully</source>
        <translation>신청을 취소했습니다</translation>
    </message>
    <message>
        <source>Sorry! Failed to cancel registration</source>
        <translation>죄송합니다! 신청을 취소하지 못했습니다</translation>
    </message>
    <message>
        <source>3class basic error,token is empty.</source>
        <translation>토큰이 비어 있습니다</translation>
    </message>
    <message>
        <source>3class basic error,tenantid is empty.</source>
        <translation>테넌트 ID가 비어 있습니다</translation>
    </message>
    <message>
        <source>time conflict</source>
        <translation>다른 방과 시간이 겹칩니다</translation>
    </message>
</context>
<context>
    <name>KyHttpSessionBase</name>
    <message>
        <source>json format error</source>
        <translation>JSON 형식 오류</translation>
    </message>
</context>
</TS>