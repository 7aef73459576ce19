<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KyZKDeviceAddDialog</name>
    <message>
        <source>IP addresses cannot be null</source>
        <translation>IP 주소를 입력하세요</translation>
    </message>
    <message>
        <source>The IP address is incorrect</source>
        <translation>IP 주소가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>请输入设备ip地址</source>
        <translation>장치 IP 주소를 입력하세요</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesListDelegate</name>
    <message>
        <source>Cancel Add</source>
        <translation>추가 취소</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Join Device</source>
        <translation>장치 입장</translation>
    </message>
    <message>
        <source>online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>오프라인</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesMainWidget</name>
    <message>
        <source>Return</source>
        <translation>돌아가기</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesModel</name>
    <message>
        <source>Serial number</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>교실</translation>
    </message>
    <message>
        <source>IP Addr</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>Device Model</source>
        <translation>장치 모델</translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>operate</source>
        <translation>작업</translation>
    </message>
</context>
<context>
    <name>KyZKDevicesTableDelegate</name>
    <message>
        <source>Cancel Add</source>
        <translation>추가 취소</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>즐겨찾기에 추가</translation>
    </message>
    <message>
        <source>Join Device</source>
        <translation>입장</translation>
    </message>
</context>
<context>
    <name>KyZKToolButtonWidget</name>
    <message>
        <source>返回中控</source>
        <translation>제어로 돌아가기</translation>
    </message>
    <message>
        <source>收起</source>
        <translation>접기</translation>
    </message>
</context>
<context>
    <name>KyZKUpdatePrompt</name>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Do you want to switch to the new central control version?</source>
        <translation>새 버전의 중앙 제어로 전환하시겠습니까?</translation>
    </message>
    <message>
        <source>The recording version is too old, please upgrade.</source>
        <translation>녹화 장치 버전이 너무 낮습니다. 업그레이드하세요.</translation>
    </message>
    <message>
        <source>Do you want to update to the new central control version via USB flash drive?</source>
        <translation>USB 드라이브로 새 버전의 중앙 제어로 업데이트하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>KyZizovEdurDevicesListWidget</name>
    <message>
        <source>Searching</source>
        <translation>검색 중</translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation>자동 검색</translation>
    </message>
    <message>
        <source>The device already exists</source>
        <translation>장치가 이미 있습니다</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>教室录播中控</source>
        <translation>교실 녹화 제어</translation>
    </message>
    <message>
        <source>教室 /IP /SN号</source>
        <translation>교실 /IP /SN</translation>
    </message>
    <message>
        <source>暂无设备</source>
        <translation>장치 없음</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>장치 목록</translation>
    </message>
    <message>
        <source>已添加设备</source>
        <translation>추가된 장치</translation>
    </message>
    <message>
        <source>添加设备</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>卡片</source>
        <translation>카드</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>목록</translation>
    </message>
</context>
</TS>