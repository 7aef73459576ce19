<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KyAdvancePasswd</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>输入密码</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>비밀번호 오류</translation>
    </message>
</context>
<context>
    <name>KyOtherSetting</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>AI分析</source>
        <translation>AI 분석</translation>
    </message>
    <message>
        <source>文件上传</source>
        <translation>파일 업로드</translation>
    </message>
    <message>
        <source>智能笔</source>
        <translation>스마트 펜</translation>
    </message>
</context>
<context>
    <name>KyPageSetting</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>    返回</source>
        <translation>    뒤로</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>直播/录制</source>
        <translation>라이브/녹화</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>网络设置</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>音频设置</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>视频设置</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>导播设置</source>
        <translation>디렉터</translation>
    </message>
    <message>
        <source>录制/直播</source>
        <translation>녹화/라이브</translation>
    </message>
    <message>
        <source>远程互动</source>
        <translation>원격 협업</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>其它设置</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>绑定</source>
        <translation>연결</translation>
    </message>
</context>
<context>
    <name>KySettingHTTP</name>
    <message>
        <source>Invalid URL</source>
        <translation>잘못된 URL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save successed</source>
        <translation>저장됨</translation>
    </message>
    <message>
        <source>Save failed, ip address collision:</source>
        <translation>저장 실패, IP 주소 중복</translation>
    </message>
</context>
</TS>