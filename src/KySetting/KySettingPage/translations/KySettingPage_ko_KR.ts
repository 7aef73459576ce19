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
    <name>KyBaseLiveRecSetting</name>
    <message>
        <source>The push stream uses the live main codestream parameters</source>
        <translation>푸시 스트림은 라이브 메인 스트림 설정을 사용합니다</translation>
    </message>
    <message>
        <source>开</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>关</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>同时开启平台和三方推流，若出现视频卡顿，请尝试减少推流数量</source>
        <translation>플랫폼과 외부 송출을 함께 켜서 영상이 끊기면 송출 수를 줄이세요</translation>
    </message>
    <message>
        <source>平台直播</source>
        <translation>플랫폼 라이브</translation>
    </message>
    <message>
        <source>开机自动开始</source>
        <translation>부팅 시 자동 시작</translation>
    </message>
    <message>
        <source>输入流地址</source>
        <translation>스트림 주소 입력</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>单文件时长</source>
        <translation>단일 파일 길이</translation>
    </message>
    <message>
        <source>循环录制</source>
        <translation>순환 녹화</translation>
    </message>
    <message>
        <source>录制到U盘</source>
        <translation>USB에 녹화</translation>
    </message>
    <message>
        <source>第三方推流</source>
        <translation>외부 송출</translation>
    </message>
</context>
<context>
    <name>KyBaseSetting</name>
    <message>
        <source>开启</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>时间校准</source>
        <translation>시간 동기화</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>시간 변경</translation>
    </message>
    <message>
        <source>回收站自动清理</source>
        <translation>휴지통 자동 비우기</translation>
    </message>
    <message>
        <source>天前的视频</source>
        <translation>일 지난 영상</translation>
    </message>
    <message>
        <source>内存使用率：</source>
        <translation>메모리 사용률</translation>
    </message>
    <message>
        <source>CPU使用率：</source>
        <translation>CPU 사용률</translation>
    </message>
    <message>
        <source>语言切换</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>字体滚动</source>
        <translation>글자 스크롤</translation>
    </message>
    <message>
        <source>系统时区</source>
        <translation>시간대:</translation>
    </message>
    <message>
        <source>系统时间</source>
        <translation>시스템 시간</translation>
    </message>
    <message>
        <source>磁盘空间</source>
        <translation>디스크 공간</translation>
    </message>
    <message>
        <source>运行内存：</source>
        <translation>메모리</translation>
    </message>
    <message>
        <source>设备编号：</source>
        <translation>장치 ID:</translation>
    </message>
    <message>
        <source>录播系统：</source>
        <translation>녹화 시스템:</translation>
    </message>
    <message>
        <source>设备型号：</source>
        <translation>장치 모델:</translation>
    </message>
    <message>
        <source>板载传感器1温度</source>
        <translation>센서 1 온도</translation>
    </message>
    <message>
        <source>板载传感器2温度</source>
        <translation>센서 2 온도</translation>
    </message>
    <message>
        <source>板载传感器3温度</source>
        <translation>센서 3 온도</translation>
    </message>
    <message>
        <source>板载传感器4温度</source>
        <translation>센서 4 온도</translation>
    </message>
    <message>
        <source>CPU温度</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>电池温度</source>
        <translation>배터리</translation>
    </message>
    <message>
        <source>软件</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>硬件</source>
        <translation>하드웨어</translation>
    </message>
    <message>
        <source>系统</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>温度：</source>
        <translation>온도:</translation>
    </message>
    <message>
        <source>版本：</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>Time sync failure</source>
        <translation>시간 동기화 실패</translation>
    </message>
    <message>
        <source>Time syncing</source>
        <translation>시간 동기화 중</translation>
    </message>
    <message>
        <source>Sync time</source>
        <translation>시간 동기화</translation>
    </message>
    <message>
        <source>Time sync successful</source>
        <translation>시간 동기화 성공</translation>
    </message>
</context>
<context>
    <name>KyIPConfig</name>
    <message>
        <source>自动</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <source>网关</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>硬件地址</source>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>IPV6链路地址</source>
        <translation>IPv6 링크 주소</translation>
    </message>
    <message>
        <source>IPV6公网地址</source>
        <translation>IPv6 공인 주소</translation>
    </message>
</context>
<context>
    <name>KyLanguageChangeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>切换语言需要重新启动录播主机</source>
        <translation>언어를 바꾸려면 녹화 장치를 다시 시작해야 합니다</translation>
    </message>
    <message>
        <source>确定切换吗？</source>
        <translation>언어를 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>KyNetworkSetting</name>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>outer net</source>
        <translation>외부망</translation>
    </message>
    <message>
        <source>inner net</source>
        <translation>내부망</translation>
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
    <name>KyPageZoneWidget</name>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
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
    <message>
        <source>min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Infinite time</source>
        <translation>무제한</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Custom single file duration</source>
        <translation>단일 파일 길이 지정</translation>
    </message>
    <message>
        <source>Automatically record to another file after exceeded</source>
        <translation>길이를 넘으면 새 파일에 이어서 녹화합니다</translation>
    </message>
    <message>
        <source>The file loops through the recording</source>
        <translation>파일을 순환 녹화합니다</translation>
    </message>
    <message>
        <source>Record the file to both local and USB drive simultaneously</source>
        <translation>장치와 USB에 동시에 녹화합니다</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>SouthKorea</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>config error</source>
        <translation>설정 오류</translation>
    </message>
</context>
</TS>