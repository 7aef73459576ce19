<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KyController</name>
    <message>
        <source>Failed to open the local file</source>
        <translation>로컬 파일을 열지 못했습니다</translation>
    </message>
    <message>
        <source>The internal connection is broken</source>
        <translation>내부 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>Network not connected</source>
        <translation>네트워크에 연결되지 않았습니다</translation>
    </message>
    <message>
        <source>Failed to obtain device information</source>
        <translation>장치 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Main service error</source>
        <translation>주 서비스 오류</translation>
    </message>
    <message>
        <source>Sub service error</source>
        <translation>보조 서비스 오류</translation>
    </message>
    <message>
        <source>Message service error</source>
        <translation>메시지 서비스 오류</translation>
    </message>
    <message>
        <source>get dev token failed</source>
        <translation>장치 토큰을 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>invalid live info</source>
        <translation>라이브 정보가 잘못되었습니다</translation>
    </message>
    <message>
        <source>start live stream automatically</source>
        <translation>라이브 방송을 자동으로 시작합니다</translation>
    </message>
    <message>
        <source>start recording automatically</source>
        <translation>녹화를 자동으로 시작합니다</translation>
    </message>
    <message>
        <source>start uploading automatically</source>
        <translation>업로드를 자동으로 시작합니다</translation>
    </message>
    <message>
        <source>live state changed. disconnect</source>
        <translation>라이브 상태 변경: 연결 끊김</translation>
    </message>
    <message>
        <source>Connect to FTP succeed</source>
        <translation>FTP 연결에 성공했습니다</translation>
    </message>
    <message>
        <source>Failed to obtain live streaming information</source>
        <translation>라이브 방송 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>The live delay failed</source>
        <translation>라이브 연장에 실패했습니다</translation>
    </message>
    <message>
        <source>Failed to initialize the live streaming status of the device</source>
        <translation>장치의 라이브 방송 상태를 초기화하지 못했습니다</translation>
    </message>
    <message>
        <source>The multipart upload failed</source>
        <translation>분할 업로드에 실패했습니다</translation>
    </message>
    <message>
        <source>The multipart auto upload failed</source>
        <translation>분할 자동 업로드에 실패했습니다</translation>
    </message>
    <message>
        <source>Merge upload file failed</source>
        <translation>업로드 파일 병합에 실패했습니다</translation>
    </message>
    <message>
        <source>Report upload file failed</source>
        <translation>업로드 파일 보고에 실패했습니다</translation>
    </message>
    <message>
        <source>Check if the file has failed</source>
        <translation>파일 확인에 실패했습니다</translation>
    </message>
    <message>
        <source>Failed to Can Upload the file</source>
        <translation>파일 업로드 가능 여부 확인에 실패했습니다</translation>
    </message>
    <message>
        <source>Check if the file has failed for auto</source>
        <translation>자동 업로드 파일 확인에 실패했습니다</translation>
    </message>
    <message>
        <source>Failed to Can Upload the file for auto</source>
        <translation>자동 업로드 가능 여부 확인에 실패했습니다</translation>
    </message>
    <message>
        <source>Failed to release resources</source>
        <translation>리소스를 해제하지 못했습니다</translation>
    </message>
    <message>
        <source>Check the release of resources</source>
        <translation>리소스 해제를 확인하세요</translation>
    </message>
    <message>
        <source>Auto-uploading please do not turn it off</source>
        <translation>자동 업로드 중입니다. 전원을 끄지 마세요</translation>
    </message>
    <message>
        <source>currently in third-party push mode, lists are not available</source>
        <translation>현재 타사 송출 모드이므로 목록을 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>live state changed. connect</source>
        <translation>라이브 상태 변경: 연결됨</translation>
    </message>
    <message>
        <source>Failed, The current equipment is bound to the classroom</source>
        <translation>실패: 현재 장치는 이미 교실에 연결되어 있습니다</translation>
    </message>
    <message>
        <source>Failed, The server has reached its maximum capacity</source>
        <translation>실패: 서버 용량이 최대에 도달했습니다</translation>
    </message>
    <message>
        <source>U disk was not found, unable to record to U disk</source>
        <translation>USB 디스크를 찾을 수 없어 USB에 녹화할 수 없습니다</translation>
    </message>
    <message>
        <source>password error</source>
        <translation>비밀번호 오류</translation>
    </message>
    <message>
        <source>Account does not exist</source>
        <translation>계정이 존재하지 않습니다</translation>
    </message>
    <message>
        <source>recording is busy</source>
        <translation>녹화 중입니다</translation>
    </message>
    <message>
        <source>Harddisk space is severely insufficient</source>
        <translation>하드 디스크 공간이 심각하게 부족합니다</translation>
    </message>
    <message>
        <source>No Harddisk found</source>
        <translation>하드 디스크를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>USB disk space is severely insufficient</source>
        <translation>USB 디스크 공간이 심각하게 부족합니다</translation>
    </message>
    <message>
        <source>No USB disk found</source>
        <translation>USB 디스크를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>USB disk is lost</source>
        <translation>USB 디스크가 분리되었습니다</translation>
    </message>
    <message>
        <source>Harddisk is busy.May be formatting</source>
        <translation>하드 디스크 사용 중입니다. 포맷 중일 수 있습니다</translation>
    </message>
    <message>
        <source>Harddisk is not ready</source>
        <translation>하드 디스크가 준비되지 않았습니다</translation>
    </message>
    <message>
        <source>Invalid video source</source>
        <translation>비디오 소스가 잘못되었습니다</translation>
    </message>
    <message>
        <source>Create file or dir failed</source>
        <translation>파일 또는 폴더를 만들지 못했습니다</translation>
    </message>
    <message>
        <source>channel error</source>
        <translation>채널 오류</translation>
    </message>
    <message>
        <source>invalid URL</source>
        <translation>URL이 잘못되었습니다</translation>
    </message>
    <message>
        <source>Codec error</source>
        <translation>코덱 오류</translation>
    </message>
    <message>
        <source>create stream failed</source>
        <translation>스트림을 만들지 못했습니다</translation>
    </message>
    <message>
        <source>Live broadcast failed, third party push stream address is invalid, please check</source>
        <translation>라이브 방송 실패: 타사 송출 주소가 잘못되었습니다. 확인하세요</translation>
    </message>
    <message>
        <source>Wechat function is not enabled</source>
        <translation>위챗 기능이 켜져 있지 않습니다</translation>
    </message>
    <message>
        <source>Live state synchronization failed</source>
        <translation>라이브 상태 동기화에 실패했습니다</translation>
    </message>
    <message>
        <source>Cannot start live stream without finding live information</source>
        <translation>라이브 정보를 찾을 수 없어 방송을 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>It's on the air now</source>
        <translation>현재 방송 중입니다</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹화 중</translation>
    </message>
    <message>
        <source>invalid url</source>
        <translation>주소가 잘못되었습니다</translation>
    </message>
    <message>
        <source>Invalid streaming address</source>
        <translation>송출 주소가 잘못되었습니다</translation>
    </message>
    <message>
        <source>Live streaming connection failed, retrying</source>
        <translation>라이브 방송 연결 실패, 다시 시도하는 중</translation>
    </message>
    <message>
        <source>Server interface exception</source>
        <translation>서버 인터페이스 이상</translation>
    </message>
    <message>
        <source>Automatically end the live stream</source>
        <translation>라이브 방송을 자동으로 종료했습니다</translation>
    </message>
    <message>
        <source>Automatically end the recording</source>
        <translation>녹화를 자동으로 종료했습니다</translation>
    </message>
    <message>
        <source>No available streaming address for third-party streaming</source>
        <translation>타사 송출에 사용할 주소가 없습니다</translation>
    </message>
    <message>
        <source>Live streaming research ignores third-party streaming</source>
        <translation>라이브 검색에서 타사 송출을 무시합니다</translation>
    </message>
    <message>
        <source>No available live streaming information</source>
        <translation>사용할 수 있는 라이브 정보가 없습니다</translation>
    </message>
    <message>
        <source>The device is unbound, please bind</source>
        <translation>장치가 연결되지 않았습니다. 연결하세요</translation>
    </message>
    <message>
        <source>The user already exists, but the school is not bound</source>
        <translation>사용자는 있지만 학교가 연결되지 않았습니다</translation>
    </message>
    <message>
        <source>NTP synchronization is busy</source>
        <translation>NTP 동기화 중입니다</translation>
    </message>
    <message>
        <source>NTP server is not responding</source>
        <translation>NTP 서버가 응답하지 않습니다</translation>
    </message>
    <message>
        <source>NTP synchronization response error</source>
        <translation>NTP 동기화 응답 오류</translation>
    </message>
    <message>
        <source>RTC setup failed</source>
        <translation>RTC 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>System clock setup failed</source>
        <translation>시스템 시계 설정에 실패했습니다</translation>
    </message>
    <message>
        <source>Parameter error</source>
        <translation>매개변수 오류</translation>
    </message>
    <message>
        <source>Time setting error</source>
        <translation>시간 설정 오류</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>network exception</source>
        <translation>네트워크 이상</translation>
    </message>
    <message>
        <source>service exception</source>
        <translation>서비스 이상</translation>
    </message>
    <message>
        <source>No CD/DVD was not found</source>
        <translation>CD/DVD를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Created successfully, please check the live broadcast list</source>
        <translation>생성되었습니다. 라이브 목록을 확인하세요</translation>
    </message>
    <message>
        <source>hostDevice</source>
        <translation>본체</translation>
    </message>
</context>
<context>
    <name>KyCoreHttp</name>
    <message>
        <source>custom content 1</source>
        <translation>사용자 정의 내용 1</translation>
    </message>
    <message>
        <source>custom content 2</source>
        <translation>사용자 정의 내용 2</translation>
    </message>
    <message>
        <source>custom content 3</source>
        <translation>사용자 정의 내용 3</translation>
    </message>
    <message>
        <source>custom content 4</source>
        <translation>사용자 정의 내용 4</translation>
    </message>
    <message>
        <source>custom content 5</source>
        <translation>사용자 정의 내용 5</translation>
    </message>
    <message>
        <source>custom content 6</source>
        <translation>사용자 정의 내용 6</translation>
    </message>
    <message>
        <source>custom content 7</source>
        <translation>사용자 정의 내용 7</translation>
    </message>
    <message>
        <source>custom content 8</source>
        <translation>사용자 정의 내용 8</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Platform live streaming failed. Please check your network. Retrying</source>
        <translation>플랫폼 라이브 송출에 실패했습니다. 네트워크를 확인하세요. 다시 시도하는 중</translation>
    </message>
    <message>
        <source>Platform live streaming connected</source>
        <translation>플랫폼 라이브 송출이 연결되었습니다</translation>
    </message>
    <message>
        <source>Platform live streaming disconnected</source>
        <translation>플랫폼 라이브 송출이 끊어졌습니다</translation>
    </message>
    <message>
        <source>$ Third-party streaming failed. Check address or network. Retrying</source>
        <translation>$ 타사 송출에 실패했습니다. 주소나 네트워크를 확인하세요. 다시 시도하는 중</translation>
    </message>
    <message>
        <source>$ Third-party live streaming connected</source>
        <translation>$ 타사 송출이 연결되었습니다</translation>
    </message>
    <message>
        <source>$ Third-party live streaming disconnected</source>
        <translation>$ 타사 송출이 끊어졌습니다</translation>
    </message>
    <message>
        <source>network not found:</source>
        <translation>네트워크를 찾을 수 없음:</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>"wifi failed</source>
        <translation>" Wi-Fi 실패</translation>
    </message>
</context>
</TS>