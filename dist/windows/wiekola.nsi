; The Windows installer: the window, the tool and CZYTAJ.txt in Program
; Files, a Start menu shortcut "Wiekola" and one to a command prompt with the
; tool, an uninstaller and its entry in the list of installed programs. Built by scripts/windows-package.sh, which defines
; VERSION, BIN (the folder of the .exe files), ICON and OUTFILE.
; Silent with /S (and /D=folder for another place).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "WinVer.nsh"

!define APP "Wiekola"
!define PUBLISHER "Zespół Wiekola"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Wiekola"

Name "${APP}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${APP}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${APP} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1045 "ProductName" "${APP}"
VIAddVersionKey /LANG=1045 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1045 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "FileDescription" "Instalator programu ${APP}"
VIAddVersionKey /LANG=1045 "LegalCopyright" "© ${PUBLISHER}"
VIAddVersionKey /LANG=1045 "Comments" "Wymaga 64-bitowego systemu Windows 7 lub nowszego"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\wiekola.exe"
!define MUI_FINISHPAGE_TEXT "Okno programu otwiera skrót „${APP}” w menu Start. Narzędzie wiersza poleceń to $INSTDIR\wiekola-cli.exe; skrót „${APP} – wiersz poleceń” otwiera wiersz poleceń w folderze Dokumenty, w którym wystarczy wpisać wiekola-cli."
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

; The programs need 64-bit Windows 7 or later.
Function .onInit
  ${IfNot} ${AtLeastWin7}
    MessageBox MB_OK|MB_ICONSTOP "${APP} wymaga 64-bitowego systemu Windows 7 lub nowszego." /SD IDOK
    Abort
  ${EndIf}
FunctionEnd

Section "Wiekola"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "${BIN}\wiekola.exe"
  File "${BIN}\wiekola-cli.exe"
  File "${BIN}\CZYTAJ.txt"
  WriteUninstaller "$INSTDIR\odinstaluj.exe"
  CreateShortCut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\wiekola.exe"
  ; The tool in a command prompt that finds it, without changing the system's PATH.
  ; It starts in the user's Documents (their profile if there is none), where
  ; a standard user may write what the help's examples write (Program Files
  ; is not theirs), and in UTF-8, the
  ; tool's output, so that type and more show its Polish letters.
  CreateShortCut "$SMPROGRAMS\${APP} – wiersz poleceń.lnk" "$SYSDIR\cmd.exe" \
    '/k chcp 65001 > nul & cd /d "%USERPROFILE%" & cd /d "%USERPROFILE%\Documents" 2> nul & set "PATH=$INSTDIR;%PATH%" & wiekola-cli --help' \
    "$INSTDIR\wiekola-cli.exe"

  SetRegView 64
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\wiekola.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\odinstaluj.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\odinstaluj.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; A program file that runs cannot be opened for writing: both are tried
; before anything is removed, so that an uninstall never leaves half a
; program. A missing file is not created by the test.
!macro StopIfRunning FILE
  ${If} ${FileExists} "$INSTDIR\${FILE}"
    ClearErrors
    FileOpen $0 "$INSTDIR\${FILE}" a
    ${If} ${Errors}
      MessageBox MB_OK|MB_ICONSTOP "Program ${FILE} jest uruchomiony. Zamknij go i odinstaluj ${APP} ponownie; nic nie zostało usunięte." /SD IDOK
      SetErrorLevel 2
      Abort
    ${EndIf}
    FileClose $0
  ${EndIf}
!macroend

!macro RemoveOrStop FILE
  ClearErrors
  Delete "$INSTDIR\${FILE}"
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "Nie można usunąć pliku ${FILE}: program jest uruchomiony. Zamknij go i odinstaluj ${APP} ponownie." /SD IDOK
    SetErrorLevel 2
    Abort
  ${EndIf}
!macroend

Section "Uninstall"
  SetShellVarContext all
  ; A program that runs cannot be removed: then nothing is, the
  ; uninstaller stays to be run again, and the failure is reported.
  !insertmacro StopIfRunning wiekola.exe
  !insertmacro StopIfRunning wiekola-cli.exe
  !insertmacro RemoveOrStop wiekola.exe
  !insertmacro RemoveOrStop wiekola-cli.exe
  Delete "$SMPROGRAMS\${APP}.lnk"
  Delete "$SMPROGRAMS\${APP} – wiersz poleceń.lnk"
  Delete "$INSTDIR\CZYTAJ.txt"
  Delete "$INSTDIR\odinstaluj.exe"
  RMDir "$INSTDIR"
  SetRegView 64
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
