<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KyAIChartView</name>
    <message>
        <source>Participation</source>
        <translation>참여율</translation>
    </message>
    <message>
        <source>ActivityRate</source>
        <translation>활동률</translation>
    </message>
    <message>
        <source>HeadupRate</source>
        <translation>고개 든 비율</translation>
    </message>
</context>
<context>
    <name>KyCalendar</name>
    <message>
        <source>Mo</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>화</translation>
    </message>
    <message>
        <source>We</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>목</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>금</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>토</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>일</translation>
    </message>
</context>
<context>
    <name>KyCalendarWidget</name>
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
    <name>KyCountdownDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
</context>
<context>
    <name>KyCustomValueDialog</name>
    <message>
        <source>effective value</source>
        <translation>유효 범위</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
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
    <name>KyDVDDiskTipButton</name>
    <message>
        <source>disc</source>
        <translation>DVD</translation>
    </message>
</context>
<context>
    <name>KyDeviceBatteryTip</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>电量低于20%，请尽快充电</source>
        <translation>배터리가 20% 미만입니다. 곧 충전하세요</translation>
    </message>
    <message>
        <source>电量低于10%，</source>
        <translation>배터리가 10% 미만이므로</translation>
    </message>
    <message>
        <source>后自动关机</source>
        <translation>후 자동 종료</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Battery level below 5%</source>
        <translation>배터리 5% 미만</translation>
    </message>
    <message>
        <source>Automatic shutdown afterwards</source>
        <translation>후 자동 종료</translation>
    </message>
</context>
<context>
    <name>KyLanInfoWidget</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>ip地址：</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>是否修改网络设置？</source>
        <translation>네트워크 설정을 변경하시겠습니까?</translation>
    </message>
    <message>
        <source>网络异常</source>
        <translation>네트워크 이상</translation>
    </message>
    <message>
        <source>是否进行网络配置？</source>
        <translation>네트워크를 구성하시겠습니까?</translation>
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
    <name>KyLoginButton</name>
    <message>
        <source>hello</source>
        <translation>안녕하세요</translation>
    </message>
</context>
<context>
    <name>KyMaterialWidget</name>
    <message>
        <source>本地文件夹</source>
        <translation>로컬 폴더</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>默认素材</source>
        <translation>기본 소재</translation>
    </message>
    <message>
        <source>暂无内容</source>
        <translation>내용 없음</translation>
    </message>
    <message>
        <source>选择素材</source>
        <translation>소재 선택</translation>
    </message>
    <message>
        <source>插入U盘导入素材</source>
        <translation>USB를 꽂아 가져오기</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>적용</translation>
    </message>
</context>
<context>
    <name>KyPageBlockDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>确定停止直播？</source>
        <translation>라이브 방송을 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>停止直播</source>
        <translation>방송 중지</translation>
    </message>
</context>
<context>
    <name>KyPageQRDiaog</name>
    <message>
        <source>扫描二维码加入直播间</source>
        <translation>QR 코드를 스캔해 라이브에 입장</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>KyScreenLockLayer</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>息屏</source>
        <translation>화면 끄기</translation>
    </message>
    <message>
        <source>请输入锁屏密码</source>
        <translation>잠금 비밀번호 입력</translation>
    </message>
    <message>
        <source>密码错误请重新输入</source>
        <translation>비밀번호가 틀렸습니다. 다시 입력하세요</translation>
    </message>
</context>
<context>
    <name>KySimCardPopup</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>移动网络</source>
        <translation>모바일 네트워크</translation>
    </message>
    <message>
        <source>移动网络需手动开启或关闭</source>
        <translation>모바일 네트워크는 수동으로 켜거나 꺼야 합니다</translation>
    </message>
</context>
<context>
    <name>KyUDiskTipButton</name>
    <message>
        <source>udisk</source>
        <translation>USB</translation>
    </message>
</context>
<context>
    <name>KyUpdateDialog</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>设备更新（更新过程中请不要断电）</source>
        <translation>장치 업데이트(업데이트 중 전원을 끄지 마세요)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>KyUpdateInfoDialog</name>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>App</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>리소스</translation>
    </message>
    <message>
        <source>MCU</source>
        <translation>MCU</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>检测到更新</source>
        <translation>업데이트 감지됨</translation>
    </message>
    <message>
        <source>更新进度</source>
        <translation>업데이트 진행률</translation>
    </message>
    <message>
        <source>更新过程中请勿关机或断电</source>
        <translation>업데이트 중 전원을 끄지 마세요</translation>
    </message>
    <message>
        <source>如果弹窗未自动关闭点我</source>
        <translation>창이 자동으로 닫히지 않으면 누르세요</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>업데이트</translation>
    </message>
</context>
<context>
    <name>KyUpdateTipButton</name>
    <message>
        <source>检测到更新</source>
        <translation>업데이트 감지됨</translation>
    </message>
</context>
<context>
    <name>KyWifiConnectDialog</name>
    <message>
        <source>Enter Wifi password</source>
        <translation>Wi-Fi 비밀번호 입력</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>비밀번호가 틀렸습니다</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>연결</translation>
    </message>
</context>
<context>
    <name>KyWifiItemDelegate</name>
    <message>
        <source>disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>연결 중</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>authentication</source>
        <translation>인증</translation>
    </message>
</context>
<context>
    <name>KyWifiListView</name>
    <message>
        <source>Enable Wifi to find available Wifi networks nearby.</source>
        <translation>Wi-Fi를 켜면 주변 네트워크를 찾습니다.</translation>
    </message>
    <message>
        <source>No available Wifi signal was found.</source>
        <translation>사용 가능한 Wi-Fi가 없습니다.</translation>
    </message>
</context>
<context>
    <name>KyZkTitleButtonWidget</name>
    <message>
        <source>Exit central control?</source>
        <translation>중앙 제어를 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Start updating</source>
        <translation>업데이트 시작</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>In check</source>
        <translation>확인 중</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>업데이트 중</translation>
    </message>
    <message>
        <source>Update failed, try again later</source>
        <translation>업데이트 실패, 나중에 다시 시도하세요</translation>
    </message>
    <message>
        <source>Update has been cancelled</source>
        <translation>업데이트가 취소되었습니다</translation>
    </message>
    <message>
        <source>Successful update about to reboot</source>
        <translation>업데이트 성공, 곧 재시작합니다</translation>
    </message>
    <message>
        <source>at least 8 characters</source>
        <translation>8자 이상</translation>
    </message>
    <message>
        <source>Are you sure you want to ignore this network?</source>
        <translation>이 네트워크를 무시하시겠습니까?</translation>
    </message>
    <message>
        <source>if you ignore this network and connect again, you need to fill in the wifi password.</source>
        <translation>무시한 후 다시 연결하려면 비밀번호가 필요합니다.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Confirm deletion of selected clips?</source>
        <translation>선택한 소재를 삭제할까요?</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>확인</translation>
    </message>
</context>
</TS>