@echo off
echo Hallo
