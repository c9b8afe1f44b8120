<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>LanguageSwitch</name>
    <message>
        <source>界面语言</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>bin file(*.bin)</source>
        <translation>bin file(*.bin)</translation>
    </message>
    <message>
        <source>Torvane 1.0</source>
        <translation>Torvane 1.0</translation>
    </message>
    <message>
        <source>新建
项目</source>
        <translation>New
Project</translation>
    </message>
    <message>
        <source>打开
程序</source>
        <translation>Open
Program</translation>
    </message>
    <message>
        <source>打开
参数</source>
        <translation>Open
Config</translation>
    </message>
    <message>
        <source>保存
程序</source>
        <translation>Save
Program</translation>
    </message>
    <message>
        <source>保存
参数</source>
        <translation>Save
Config</translation>
    </message>
    <message>
        <source>立即
烧写</source>
        <translation>Auto
Program</translation>
    </message>
</context>
</TS>
