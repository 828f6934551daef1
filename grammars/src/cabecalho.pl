% ---------------------------------------------------------------------
% Convenções comuns a todas as gramáticas do Quorvella
%
% O símbolo inicial é o não-terminal s//1; o seu argumento é a árvore.
% Uma árvore é um termo cujo functor é o rótulo do constituinte e cujos
% argumentos são as filhas; uma palavra é um átomo:
%     s(sn(det(o), n(menino)), sv(v(comeu), sn(det(a), n(maçã))))
% que o go.exe escreve como
%     s,[sn,[det,[o] n,[menino]] sv,[v,[comeu] sn,[det,[a] n,[maçã]]]]
%
% As contrações aparecem desfeitas na árvore: "do" é a preposição "de"
% seguida do artigo "o", cada um no seu lugar:
%     "a casa do pai" -> sn,[det,[a] n,[casa] sp,[p,[de] sn,[det,[o] n,[pai]]]]
%
% Traços de concordância:
%     c(Genero, Numero, Pessoa)  Genero: m | f,  Numero: sg | pl,
%                                Pessoa: 1 | 2 | 3.
% Um traço que o léxico deixa em aberto (gênero comum, número
% invariável) fica uma variável livre e concorda com tudo.
%
% As palavras vêm do léxico próprio (lexico/4, mais abaixo) e, para as
% outras, dos fatos morfo/4 que o go.exe afirma antes da consulta.
% ---------------------------------------------------------------------

:- dynamic morfo/4.
:- dynamic desconhecida/1.
