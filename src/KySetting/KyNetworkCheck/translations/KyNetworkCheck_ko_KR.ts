<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ChannelListWidget</name>
    <message>
        <source>channel</source>
        <translation>채널</translation>
    </message>
</context>
<context>
    <name>ChannelSettingTips</name>
    <message>
        <source>正在切换内网信道，请稍候...</source>
        <translation>전환 중입니다. 잠시 기다려 주세요......</translation>
    </message>
</context>
<context>
    <name>ChannelStatusLabel</name>
    <message>
        <source>jicha</source>
        <translation>나쁨</translation>
    </message>
    <message>
        <source>yiban</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>youxiu</source>
        <translation>우수</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>정상</translation>
    </message>
</context>
<context>
    <name>ChannelStatusWidget</name>
    <message>
        <source>信道1</source>
        <translation>채널1</translation>
    </message>
    <message>
        <source>设为内网信道</source>
        <translation>인트라넷</translation>
    </message>
</context>
<context>
    <name>KyNetworkCheck</name>
    <message>
        <source>serverConnect</source>
        <translation>서버 연결</translation>
    </message>
    <message>
        <source>networkStabilize</source>
        <translation>네트워크 안정성</translation>
    </message>
    <message>
        <source>upSpeed</source>
        <translation>업로드 속도</translation>
    </message>
    <message>
        <source>downSpeed</source>
        <translation>다운로드 속도</translation>
    </message>
    <message>
        <source>networkTrack</source>
        <translation>네트워크 추적</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Network detection in progress</source>
        <translation>네트워크 검사 중입니다</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>  重新检测</source>
        <translation>  재검사</translation>
    </message>
    <message>
        <source>下载速度</source>
        <translation>다운로드 속도</translation>
    </message>
    <message>
        <source>上传速度</source>
        <translation>업로드 속도</translation>
    </message>
</context>
<context>
    <name>KyNetworkCheckButton</name>
    <message>
        <source>begin test</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>network normal</source>
        <translation>네트워크 정상</translation>
    </message>
    <message>
        <source>network abnormal</source>
        <translation>네트워크 이상</translation>
    </message>
    <message>
        <source>checking</source>
        <translation>검사 중</translation>
    </message>
</context>
<context>
    <name>KyNetworkCheckCard</name>
    <message>
        <source>网卡信息</source>
        <translation>NIC 정보</translation>
    </message>
    <message>
        <source>check</source>
        <translation>검사</translation>
    </message>
    <message>
        <source>检测详情</source>
        <translation>검사 상세</translation>
    </message>
    <message>
        <source>  展开</source>
        <translation>  펼치기</translation>
    </message>
    <message>
        <source>  收起</source>
        <translation>  접기</translation>
    </message>
    <message>
        <source>checking</source>
        <translation>검사 중</translation>
    </message>
    <message>
        <source>rechecking</source>
        <translation>재검사</translation>
    </message>
</context>
<context>
    <name>KyNetworkDetailInfoWidget</name>
    <message>
        <source>服务器连通性</source>
        <translation>서버 연결성</translation>
    </message>
    <message>
        <source>检测</source>
        <translation>검사</translation>
    </message>
    <message>
        <source>检测详情</source>
        <translation>검사 상세</translation>
    </message>
    <message>
        <source>  展开</source>
        <translation>  펼치기</translation>
    </message>
    <message>
        <source>  收起</source>
        <translation>  접기</translation>
    </message>
    <message>
        <source>checking</source>
        <translation>검사 중</translation>
    </message>
    <message>
        <source>rechecking</source>
        <translation>재검사</translation>
    </message>
    <message>
        <source>check</source>
        <translation>검사</translation>
    </message>
</context>
<context>
    <name>NetworkConnectTestWidget</name>
    <message>
        <source>内网服务</source>
        <translation>인트라넷</translation>
    </message>
    <message>
        <source>公网服务</source>
        <translation>공용 네트워크</translation>
    </message>
    <message>
        <source>DNS服务</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>登录服务</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>互动服务</source>
        <translation>상호작용</translation>
    </message>
    <message>
        <source>直播服务</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>耗时：</source>
        <translation>소요 시간:</translation>
    </message>
</context>
<context>
    <name>NetworkStabilizeWidget</name>
    <message>
        <source>内网</source>
        <translation>인트라넷</translation>
    </message>
    <message>
        <source>公网</source>
        <translation>공용 네트워크</translation>
    </message>
    <message>
        <source>核心服务</source>
        <translation>핵심 서비스</translation>
    </message>
    <message>
        <source>实时丢包率：</source>
        <translation>실시간 손실률</translation>
    </message>
</context>
<context>
    <name>NetworkStatusWidget</name>
    <message>
        <source>normal</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>checking</source>
        <translation>검사 중</translation>
    </message>
    <message>
        <source>abnormal</source>
        <translation>이상</translation>
    </message>
</context>
<context>
    <name>NetworkUpSpeedWidget</name>
    <message>
        <source>上行速度</source>
        <translation>업로드 속도</translation>
    </message>
    <message>
        <source>平均上行：</source>
        <translation>평균 업로드</translation>
    </message>
    <message>
        <source>实时上行：</source>
        <translation>실시간 업로드</translation>
    </message>
    <message>
        <source>downSpeed</source>
        <translation>다운로드 속도</translation>
    </message>
    <message>
        <source>aver down</source>
        <translation>평균 다운로드</translation>
    </message>
    <message>
        <source>real time down</source>
        <translation>실시간 다운로드</translation>
    </message>
</context>
</TS>